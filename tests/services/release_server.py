#!/usr/bin/python3
"""HTTPS server standing in for a release address (yt-dlp's, Deno's); prints "PORT <n>" once it listens.

GET /<release>/<name>               the file <root>/<release>/<name>, or 404
GET /to-http/<path>                 302 to http://127.0.0.1:<port>/<path>
GET /to-localhost/<path>            302 to https://localhost:<port>/<path>
GET /loop/<path>                    302 to itself
GET /latest-of/<release>/<name>     302 to /<release>/<name>, as a "latest" address leads to its tag
GET /drip/<path>                    the file, 1 KiB every half second
GET /endless/<release>/yt-dlp       65 MiB without a length, the connection closed at its end
GET /declared/<release>/<file>      for yt-dlp (and a .zip archive), a length of 65 MiB (129 MiB)
                                    announced, then data until the client leaves
Any other name under /endless/ and /declared/ is served as /<release>/<name>.
"""
import argparse
import http.server
import os
import ssl
import sys
import time

MIB = 1024 * 1024


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = ""

    def log_message(self, *args):
        pass

    def setup(self):
        self.request.do_handshake()
        super().setup()

    def head(self, status, length=None, extra=()):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        if length is not None:
            self.send_header("Content-Length", str(length))
        for key, value in extra:
            self.send_header(key, value)
        self.end_headers()

    def redirect(self, target):
        self.head(302, 0, [("Location", target)])

    def serve(self, path, drip=False):
        file = os.path.join(self.root, path)
        if not os.path.isfile(file):
            self.head(404, 0)
            return
        with open(file, "rb") as source:
            body = source.read()
        self.head(200, len(body))
        if not drip:
            self.wfile.write(body)
            return
        for start in range(0, len(body), 1024):
            self.wfile.write(body[start:start + 1024])
            self.wfile.flush()
            time.sleep(0.5)

    def flood(self, total):
        chunk = b"#" * 65536
        sent = 0
        while total is None or sent < total:
            self.wfile.write(chunk)
            sent += len(chunk)

    def do_GET(self):
        port = self.server.server_address[1]
        mode, _, rest = self.path.lstrip("/").partition("/")
        try:
            if mode == "to-http":
                self.redirect(f"http://127.0.0.1:{port}/{rest}")
            elif mode == "to-localhost":
                self.redirect(f"https://localhost:{port}/{rest}")
            elif mode == "latest-of":
                self.redirect(f"https://127.0.0.1:{port}/{rest}")
            elif mode == "loop":
                self.redirect(f"https://127.0.0.1:{port}{self.path}")
            elif mode == "drip":
                self.serve(rest, drip=True)
            elif mode == "endless" and rest.endswith("/yt-dlp"):
                self.close_connection = True
                self.send_response(200)
                self.send_header("Connection", "close")
                self.end_headers()
                self.flood(65 * MIB)
            elif mode == "declared" and rest.endswith(("/yt-dlp", ".zip")):
                self.head(200, (129 if rest.endswith(".zip") else 65) * MIB)
                self.flood(None)
            elif mode in ("endless", "declared"):
                self.serve(rest)
            else:
                self.serve(self.path.lstrip("/"))
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    options = parser.parse_args()
    Handler.root = options.root
    server = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options.cert, options.key)
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print(f"PORT {server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
