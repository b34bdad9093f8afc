#!/usr/bin/python3
"""HTTPS server for the update check tests; prints "PORT <n>" once it listens.

GET /manifest/<name>           the file <root>/<name>, status 200
GET /status/<code>/<name>      the same file with another status
GET /redirect/<code>/<name>    <code> with Location https://127.0.0.1:<port>/manifest/<name>
GET /drip/<name>               the file, one byte a second
GET /big                       10 MB of spaces
GET /silent                    reads the request and never answers
Every request's path is appended to --log before it is answered.
"""
import argparse
import http.server
import os
import ssl
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = ""
    log = ""
    lock = threading.Lock()

    def log_message(self, *args):
        pass

    def setup(self):
        # The handshake runs here, in the connection's thread, so a client that refuses the
        # certificate never holds up the others.
        self.request.do_handshake()
        super().setup()

    def read(self, name):
        with open(os.path.join(self.root, name), "rb") as source:
            return source.read()

    def head(self, status, length, extra=()):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(length))
        for key, value in extra:
            self.send_header(key, value)
        self.end_headers()

    def do_GET(self):
        with Handler.lock, open(self.log, "a") as log:
            log.write(self.path + "\n")
        parts = self.path.strip("/").split("/")
        try:
            if parts[0] == "manifest":
                body = self.read(parts[1])
                self.head(200, len(body))
                self.wfile.write(body)
            elif parts[0] == "status":
                body = self.read(parts[2])
                self.head(int(parts[1]), len(body))
                self.wfile.write(body)
            elif parts[0] == "redirect":
                port = self.server.server_address[1]
                target = f"https://127.0.0.1:{port}/manifest/{parts[2]}"
                self.head(int(parts[1]), 0, [("Location", target)])
            elif parts[0] == "drip":
                body = self.read(parts[1])
                self.head(200, len(body))
                for byte in body:
                    self.wfile.write(bytes([byte]))
                    self.wfile.flush()
                    time.sleep(1)
            elif parts[0] == "big":
                size = 10 * 1024 * 1024
                self.head(200, size)
                chunk = b" " * 65536
                for _ in range(size // len(chunk)):
                    self.wfile.write(chunk)
            elif parts[0] == "silent":
                time.sleep(3600)
            else:
                self.head(404, 0)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Refused handshakes and dropped connections are what several tests provoke.
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    options = parser.parse_args()

    Handler.root = options.root
    Handler.log = options.log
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
