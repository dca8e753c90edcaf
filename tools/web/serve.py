#!/usr/bin/python3
"""Serves the built page on loopback only.

Every response asks the browser to check back before reusing it (Cache-Control: no-cache with
an ETag), so a reload always gets the latest build, and the service worker's copy of a file
the page has just loaded costs a 304 instead of the file again. A file with a precompressed copy
beside it (numzo.wasm.br, numzo.wasm.gz) is sent as that copy when the browser accepts it, with
Content-Encoding and the original's type. Each response's body size goes to the log, which the
benchmark adds up.

NUMZO_WEB_THROTTLE=RATE,LATENCY (bytes a second, milliseconds) makes it a slow link: every
response waits LATENCY before it starts, and all bodies together leave at RATE. The benchmark
throttles here rather than in the browser, whose throttling misses what a service worker fetches."""
import functools
import http.server
import os
import shutil
import sys
import threading
import time


class Link:
    """One shared slow link: a body's chunks leave no faster than the rate allows, across threads."""

    def __init__(self, setting):
        rate, latency = (float(x) for x in setting.split(","))
        self.rate, self.latency = rate, latency / 1000.0
        self.lock = threading.Lock()
        self.free = time.monotonic()  # when the link is next free

    def send(self, source, out):
        while True:
            chunk = source.read(16 * 1024)
            if not chunk:
                return
            with self.lock:
                start = max(self.free, time.monotonic())
                self.free = start + len(chunk) / self.rate
                wait = self.free - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            out.write(chunk)


LINK = Link(os.environ["NUMZO_WEB_THROTTLE"]) if os.environ.get("NUMZO_WEB_THROTTLE") else None


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",  # lets the browser compile the module while it downloads
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
    }
    encodings = (("br", ".br"), ("gzip", ".gz"))

    def accepted(self):
        header = self.headers.get("Accept-Encoding", "")
        return {part.split(";")[0].strip() for part in header.split(",")}

    def copyfile(self, source, outputfile):
        if LINK:
            LINK.send(source, outputfile)
        else:
            shutil.copyfileobj(source, outputfile)

    def send_head(self):
        self.body_bytes = None  # a kept-alive connection serves several requests
        if LINK:
            time.sleep(LINK.latency)
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        chosen, encoding = path, None
        accepted = self.accepted()
        for name, suffix in self.encodings:
            if name in accepted and os.path.isfile(path + suffix):
                chosen, encoding = path + suffix, name
                break
        try:
            f = open(chosen, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        stat = os.fstat(f.fileno())
        # A tag of the exact file (size and nanosecond time): a file rebuilt within the same second
        # as it was last sent is never answered "not modified", as a date alone would be.
        tag = '"%x-%x%s"' % (stat.st_size, stat.st_mtime_ns, encoding or "")
        if tag in (t.strip() for t in self.headers.get("If-None-Match", "").split(",")):
            f.close()
            self.body_bytes = 0
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.body_bytes = stat.st_size if self.command != "HEAD" else 0
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", tag)
        self.end_headers()
        return f

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_request(self, code="-", size="-"):
        sent = getattr(self, "body_bytes", None)
        self.log_message('"%s" %s %s', self.requestline, str(code), "-" if sent is None else str(sent))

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
