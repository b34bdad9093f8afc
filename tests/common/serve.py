#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 for the tests and prints "PORT <n>" once it listens.

--rate limits every response body to that many bytes per second (a slow server to cancel against);
--cert/--key serve HTTPS with the given certificate. While a file NAME.cut exists beside NAME, NAME is
sent without a length and the connection closed halfway through, as a server that drops it does.
"""
import argparse
import functools
import http.server
import os
import shutil
import ssl
import sys
import time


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--rate", type=int, default=0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    options = parser.parse_args()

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
