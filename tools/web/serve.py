#!/usr/bin/python3
"""Serves the built page on loopback only, with no caching, so a reload always gets the latest build."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",  # lets the browser compile the module while it downloads
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        sys.stderr.write("web: %s %s\n" % (self.address_string(), format % args))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: serve.py FOLDER PORT (0 picks a free port)")
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as e:
        sys.exit("web: error: cannot listen on 127.0.0.1:%d (%s); pass another port: ./web.sh serve PORT"
                 % (port, e.strerror))
    print("web: serving %s at http://127.0.0.1:%d/ (Ctrl-C stops)" % (folder, server.server_address[1]),
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
