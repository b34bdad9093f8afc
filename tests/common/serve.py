#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 for the tests and prints "PORT <n>" once it listens.

--rate limits every response body to that many bytes per second (a slow server to cancel against);
--cert/--key serve HTTPS with the given certificate. While a file NAME.cut exists beside NAME, NAME is
sent without a length and the connection closed halfway through, as a server that drops it does.

--ranges answers byte ranges (206), counts the media bytes it sends and tells the count at /served-bytes;
it also answers SponsorBlock's /api/skipSegments/<prefix> with the file skipSegments.json of the root
(404 without one), as the service does.

--proxy USER:PASSWORD makes it a forward proxy on 127.0.0.1 instead, for those credentials only (Basic):
it passes plain requests on and tunnels CONNECT, and appends "METHOD TARGET" for each one it let
through to proxy.log in the root folder.
"""
import argparse
import base64
import functools
import http.client
import select
import socket
import threading
import http.server
import os
import shutil
import ssl
import sys
import time
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    rate = 0
    ranges = False
    served = 0
    lock = threading.Lock()

    def log_message(self, *args):
        pass

    def send_bytes(self, data, status=200, content_type="application/octet-stream", extra=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for key, value in extra:
            self.send_header(key, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    def answer_range(self):
        """Answers what --ranges adds; False for a request it leaves to the usual handler."""
        route = urllib.parse.urlsplit(self.path).path
        if route == "/served-bytes":
            self.send_bytes(str(Handler.served).encode(), content_type="text/plain")
            return True
        if route.startswith("/api/skipSegments/"):
            answer = os.path.join(self.directory, "skipSegments.json")
            if not os.path.isfile(answer):
                self.send_bytes(b"Not Found", status=404, content_type="text/plain")
                return True
            with open(answer, "rb") as source:
                self.send_bytes(source.read(), content_type="application/json")
            return True
        path = self.translate_path(self.path)
        if not os.path.isfile(path):
            return False
        size = os.path.getsize(path)
        start, end, status = 0, size - 1, 200
        wanted = self.headers.get("Range", "")
        if wanted.startswith("bytes=") and "," not in wanted:
            first, _, last = wanted[6:].partition("-")
            if first:
                start = int(first)
                end = min(int(last), size - 1) if last else size - 1
            elif last:
                start = max(0, size - int(last))
            status = 206
        if start >= size or start > end:
            self.send_bytes(b"", status=416, extra=[("Content-Range", f"bytes */{size}")])
            return True
        self.send_response(status)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(end - start + 1))
        if status == 206:
            self.send_header("Content-Range", f"bytes {start}-{end}/{size}")
        self.end_headers()
        if self.command == "HEAD":
            return True
        with open(path, "rb") as source:
            source.seek(start)
            left = end - start + 1
            # Paced like the rest (--rate), so that what is counted is what the client took: unpaced, the
            # system's buffers would take megabytes that the client never reads before it hangs up.
            chunk = max(1, min(16384, self.rate // 10)) if self.rate else 65536
            while left > 0:
                data = source.read(min(left, chunk))
                if not data:
                    break
                try:
                    self.wfile.write(data)
                except (BrokenPipeError, ConnectionResetError):
                    break
                with Handler.lock:
                    Handler.served += len(data)
                left -= len(data)
                if self.rate:
                    time.sleep(len(data) / self.rate)
        return True

    def do_HEAD(self):
        if not (self.ranges and self.answer_range()):
            super().do_HEAD()

    def do_GET(self):
        if self.ranges and self.answer_range():
            return
        path = self.translate_path(self.path)
        if not os.path.isfile(path + ".cut"):
            super().do_GET()
            return
        with open(path, "rb") as source:
            data = source.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.end_headers()
        self.wfile.write(data[: len(data) // 2])
        self.close_connection = True

    def copyfile(self, source, outputfile):
        if not self.rate:
            shutil.copyfileobj(source, outputfile)
            return
        chunk = max(1, self.rate // 10)
        while True:
            data = source.read(chunk)
            if not data:
                break
            outputfile.write(data)
            outputfile.flush()
            time.sleep(0.1)


class Proxy(http.server.BaseHTTPRequestHandler):
    credentials = b""
    log_path = ""
    lock = threading.Lock()

    def log_message(self, *args):
        pass

    def allowed(self):
        expected = "Basic " + base64.b64encode(self.credentials).decode()
        if self.headers.get("Proxy-Authorization") == expected:
            with self.lock, open(self.log_path, "a") as log:
                log.write(f"{self.command} {self.path}\n")
            return True
        self.send_response(407)
        self.send_header("Proxy-Authenticate", 'Basic realm="tests"')
        self.send_header("Content-Length", "0")
        self.end_headers()
        return False

    def do_CONNECT(self):
        if not self.allowed():
            return
        host, port = self.path.rsplit(":", 1)
        upstream = socket.create_connection((host, int(port)))
        self.send_response(200)
        self.end_headers()
        ends = [self.connection, upstream]
        while True:
            ready, _, _ = select.select(ends, [], [], 30)
            if not ready:
                break
            for end in ready:
                data = end.recv(65536)
                if not data:
                    upstream.close()
                    self.close_connection = True
                    return
                (upstream if end is self.connection else self.connection).sendall(data)

    def forward(self):
        if not self.allowed():
            return
        target = urllib.parse.urlsplit(self.path)
        upstream = http.client.HTTPConnection(target.hostname, target.port or 80)
        headers = {k: v for k, v in self.headers.items() if k.lower() not in ("proxy-authorization", "proxy-connection")}
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else None
        path = target.path + ("?" + target.query if target.query else "")
        upstream.request(self.command, path or "/", body, headers)
        answer = upstream.getresponse()
        data = answer.read()
        self.send_response(answer.status)
        for key, value in answer.getheaders():
            if key.lower() not in ("transfer-encoding", "connection", "content-length"):
                self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    do_GET = do_HEAD = do_POST = forward


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--rate", type=int, default=0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--proxy")
    parser.add_argument("--ranges", action="store_true")
    options = parser.parse_args()

    if options.proxy:
        Proxy.credentials = options.proxy.encode()
        Proxy.log_path = os.path.join(options.root, "proxy.log")
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Proxy)
        server.daemon_threads = True
        print(f"PORT {server.server_address[1]}", flush=True)
        server.serve_forever()
        return

    Handler.rate = options.rate
    Handler.ranges = options.ranges
    handler = functools.partial(Handler, directory=options.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    if options.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.cert, options.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(f"PORT {server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
