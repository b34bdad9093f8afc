#!/usr/bin/python3
"""manifest_server.py with endless redirects, for tst_redirectloop; prints "PORT <n>" once it listens.

GET /loop/<n>   302 with Location /loop/<n+1> on the same server
GET /self       301 with Location /self
Every request's path is appended to --log before it is answered.
"""
import argparse
import os
import ssl
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import manifest_server  # noqa: E402


class LoopHandler(manifest_server.Handler):
    def do_GET(self):
        with manifest_server.Handler.lock, open(self.log, "a") as log:
            log.write(self.path + "\n")
        port = self.server.server_address[1]
        parts = self.path.strip("/").split("/")
        if parts[0] == "loop":
            self.head(302, 0, [("Location", f"https://127.0.0.1:{port}/loop/{int(parts[1]) + 1}")])
        else:
            self.head(301, 0, [("Location", f"https://127.0.0.1:{port}/self")])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    options = parser.parse_args()

    LoopHandler.log = options.log
    server = manifest_server.Server(("127.0.0.1", 0), LoopHandler)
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
