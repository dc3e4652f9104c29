#!/usr/bin/python3
# Serves the browser page over a paced link: one shared downlink at a set rate, a delay before each answer, gzip as hosts send it.
"""Usage: paced_server.py PAGE_DIR PORT [--mbit 10] [--latency-ms 40] [--gzip-only]

Every connection shares one downlink of --mbit megabits a second, fairly (each
sends a small slice in turn); each new connection waits one round trip (the
handshake) and each request another before its first byte. Compressible files
go compressed as most static hosts send them: brotli (compressed once, at its
best, as hosts that keep their compressed files do) to a browser that accepts
it, gzip to one that takes only that, or with --gzip-only always gzip (as a
host without brotli, GitHub Pages say); each with an ETag, so a revalidation
is answered 304 without the body. GET /__stats gives, as JSON, the bytes sent (the
wire's bytes: headers and bodies) and each path's answers; GET /__reset clears
them. Runs until killed.
"""
import brotli
import gzip
import hashlib
import http.server
import json
import mimetypes
import os
import sys
import threading
import time

SLICE = 4096
COMPRESSED = (".js", ".wasm", ".data", ".html", ".json", ".webmanifest")


class Link:
    """The shared downlink: each slice waits for its turn on the wire."""

    def __init__(self, mbit):
        self.bytes_per_s = mbit * 1e6 / 8
        self.lock = threading.Lock()
        self.free_at = 0.0
        self.sent = 0

    def send(self, out, data):
        for at in range(0, len(data), SLICE):
            part = data[at:at + SLICE]
            with self.lock:
                now = time.monotonic()
                start = max(now, self.free_at)
                self.free_at = start + len(part) / self.bytes_per_s
                self.sent += len(part)
                wait = self.free_at - now
            time.sleep(wait)
            out.write(part)


def load(page, with_brotli):
    """Every file of the page: its bytes, compressed bytes where worth it, type and ETag."""
    files = {}
    for folder, _, names in os.walk(page):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                body = f.read()
            url = "/" + os.path.relpath(path, page).replace(os.sep, "/")
            kind = "application/wasm" if name.endswith(".wasm") else \
                "application/manifest+json" if name.endswith(".webmanifest") else \
                mimetypes.guess_type(name)[0] or "application/octet-stream"
            packed = name.endswith(COMPRESSED)
            files[url] = {"body": body, "gzip": gzip.compress(body, 6) if packed else None,
                          "br": brotli.compress(body, quality=11) if packed and with_brotli else None,
                          "type": kind, "etag": '"' + hashlib.sha1(body).hexdigest()[:16] + '"'}
    files["/"] = files["/index.html"]
    return files


def main(argv):
    args = argv[1:]
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    page, port = args[0], int(args[1])
    mbit, latency, with_brotli = 10.0, 0.040, True
    rest = args[2:]
    while rest:
        if rest[0] == "--gzip-only":
            with_brotli = False
            rest = rest[1:]
            continue
        if rest[0] == "--mbit":
            mbit = float(rest[1])
        elif rest[0] == "--latency-ms":
            latency = float(rest[1]) / 1000
        else:
            print(__doc__, file=sys.stderr)
            return 2
        rest = rest[2:]
    files = load(page, with_brotli)
    link = Link(mbit)
    answers = {}
    answers_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def setup(self):
            super().setup()
            time.sleep(latency)  # the handshake

        def log_message(self, *args):
            pass

        def answer(self, status, headers, body):
            head = f"HTTP/1.1 {status} {http.HTTPStatus(status).phrase}\r\n"
            head += "".join(f"{k}: {v}\r\n" for k, v in headers.items()) + "\r\n"
            time.sleep(latency)  # the request up and the first byte down
            link.send(self.wfile, head.encode() + body)
            self.wfile.flush()

        def do_GET(self):
            path = self.path.split("?")[0]
            if path == "/__stats":
                with answers_lock:
                    stats = json.dumps({"sent": link.sent, "answers": answers}).encode()
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(stats)))
                self.end_headers()
                self.wfile.write(stats)
                return
            if path == "/__reset":
                with answers_lock:
                    answers.clear()
                    link.sent = 0
                self.send_response(204)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            f = files.get(path)
            status = 404 if not f else 304 if self.headers.get("If-None-Match") == f["etag"] else 200
            with answers_lock:
                answers.setdefault(path, []).append(status)
            if not f:
                self.answer(404, {"Content-Length": "0"}, b"")
                return
            headers = {"ETag": f["etag"], "Content-Type": f["type"]}
            if f["gzip"]:
                headers["Vary"] = "Accept-Encoding"
            body = b""
            if status == 200:
                body = f["body"]
                accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
                if f["br"] and "br" in accepted:
                    body = f["br"]
                    headers["Content-Encoding"] = "br"
                elif f["gzip"] and "gzip" in accepted:
                    body = f["gzip"]
                    headers["Content-Encoding"] = "gzip"
            headers["Content-Length"] = str(len(body))
            self.answer(status, headers, body)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.daemon_threads = True
    sent_as = "brotli or gzip" if with_brotli else "gzip"
    print(f"paced_server: {page} on port {port} at {mbit} Mbit/s, {latency * 1000:.0f} ms, {sent_as}", flush=True)
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
