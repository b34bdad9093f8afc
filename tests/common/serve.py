#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 for the tests and prints "PORT <n>" once it listens.

--rate limits every response body to that many bytes per second (a slow server to cancel against);
--cert/--key serve HTTPS with the given certificate. While a file NAME.cut exists beside NAME, NAME is
sent without a length and the connection closed halfway through, as a server that drops it does.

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

    def log_message(self, *args):
        pass

    def do_GET(self):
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
