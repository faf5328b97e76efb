"""Serves one page, each answer only after a delay: a news server that is slow.

Usage: python3 bluebird_slow_server.py PAGE SECONDS PORTFILE
Listens on a free port of 127.0.0.1 and writes the port to PORTFILE once it
accepts connections. Every GET answers with PAGE after SECONDS.
"""
import http.server
import os
import sys
import time

page_file, delay, port_file = sys.argv[1], float(sys.argv[2]), sys.argv[3]
with open(page_file, "rb") as f:
    page = f.read()


class Slow(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        time.sleep(delay)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(page)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Slow)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + ".tmp", port_file)
server.serve_forever()
