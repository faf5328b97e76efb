# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves one page, each answer only after a delay: a news server that is slow.
Or serves a page without end.

Usage: python3 bluebird_slow_server.py PAGE SECONDS PORTFILE
       python3 bluebird_slow_server.py PAGE endless PORTFILE
Listens on a free port of 127.0.0.1 and writes the port to PORTFILE once it
accepts connections. Every GET answers with PAGE after SECONDS. With
"endless", every GET answers at once with PAGE followed by filler paragraphs
that never end; when the browser closes such a connection the server writes
PORTFILE.closed.
"""
import http.server
import os
import sys
import time

page_file, delay, port_file = sys.argv[1], sys.argv[2], sys.argv[3]
with open(page_file, "rb") as f:
    page = f.read()
FILLER = b"<p>" + b"news " * 13000 + b"</p>\n"  # about 64 KiB


class Slow(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if delay == "endless":
            self.endless()
            return
        time.sleep(float(delay))
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(page)

    def endless(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        try:
            self.wfile.write(page)
            while True:
                self.wfile.write(FILLER)
                self.wfile.flush()
                time.sleep(0.02)
        except (BrokenPipeError, ConnectionResetError):
            with open(port_file + ".closed.tmp", "w") as f:
                f.write(str(time.time()))
            os.replace(port_file + ".closed.tmp", port_file + ".closed")

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Slow)
server.daemon_threads = True
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + ".tmp", port_file)
server.serve_forever()
