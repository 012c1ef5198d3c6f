#!/usr/bin/env python3
"""The development server: a promotion feed, its offline copy, their pictures,
store pages and the date service, on 127.0.0.1, for development and tests.

    python3 tools/devserver/devserver.py [--port 8765]

prints "devserver: http://127.0.0.1:PORT" once it listens (--port 0 takes a
free port). GET /control?... switches what it serves, for tests:

    kind=several|own-only|no-own|many-own|bad-links   which feed /games/getjson serves
    ROUTE=FAULT      ROUTE is feed, offline, image or date; FAULT is one of
                     none, down (closes without an answer), slow (holds the
                     answer `slow` seconds), 404, badjson, nokeys, notimage,
                     hugedoc (a 3 MB answer), hugeimage (3 MB of picture),
                     bigimage (a picture of 16000x16000 pixels), baddate
    slow=SECONDS     how long a slow answer is held (10 by default)
    day=YYYY-MM-DD&clock=HH:MM:SS   what the date service answers (else the
                     date and time of this machine, in UTC)
    answer=TEXT      the date service answers TEXT as it is
    reset=1          back to the start
Every answer carries Access-Control-Allow-Origin: * for the browser build.
/stats counts the requests each route has had.
"""
import argparse
import datetime
import json
import os
import struct
import sys
import threading
import time
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

OWN_PACKAGE = "com.mechshift.game"
GAMES = [
    ("com.mechshift.racer", "Robot Racer", "market://details?id=com.mechshift.racer"),
    ("com.mechshift.dino", "Dino Rampage", "https://play.example.com/store/apps/details?id=com.mechshift.dino"),
    ("com.mechshift.drone", "Drone Strike", "http://127.0.0.1/store/com.mechshift.drone"),
]
SIZES = {"icon": (64, 64), "back": (256, 96), "full": (180, 320)}


class State:
    def __init__(self):
        self.lock = threading.Lock()
        self.reset()

    def reset(self):
        self.feed = "several"
        self.faults = {"feed": "none", "offline": "none", "image": "none", "date": "none"}
        self.slow = 10.0
        self.date = None
        self.time = None
        self.answer = None
        self.counts = {}


STATE = State()


def png(width, height, rgb, declared=None):
    """A PNG of one colour; `declared` writes other dimensions into the header."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    w, h = declared or (width, height)
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    row = b"\x00" + bytes(rgb) * width
    data = chunk(b"IDAT", zlib.compress(row * height))
    return b"\x89PNG\r\n\x1a\n" + header + data + chunk(b"IEND", b"")


def colour(name):
    h = zlib.crc32(name.encode())
    return (h & 0xFF, (h >> 8) & 0xFF, (h >> 16) & 0xFF)


def game_entry(base, package, name, link):
    short = package.rsplit(".", 1)[-1]
    return {
        "packagename": package,
        "GameName": name,
        "icon": f"{base}/images/icon_{short}.png",
        "image": f"{base}/images/back_{short}.png",
        "fullimage": f"{base}/images/full_{short}.png",
        "linkofgame": link,
    }


def own_entry(banner, interstitial, slider):
    return {"packagename": OWN_PACKAGE, "GameName": "Mechshift", "BannerAd": banner,
            "Interstitial": interstitial, "Slider": slider, "icon": "", "image": "", "fullimage": "",
            "linkofgame": ""}


def feed(base, kind):
    promoted = [game_entry(base, *g) for g in GAMES]
    if kind == "own-only":
        games = [own_entry(0, "0", 1)]
    elif kind == "no-own":
        games = promoted
    elif kind == "many-own":
        games = [own_entry(1, 1, 1), promoted[0], own_entry("0", 0, "0"), promoted[1]]
    elif kind == "bad-links":
        games = [dict(promoted[0], linkofgame="file:///etc/passwd"),
                 dict(promoted[1], linkofgame="javascript:alert(1)"), promoted[2]]
    else:
        games = [promoted[0], own_entry(1, "0", 1), promoted[1], promoted[2]]
    return {"title": "More games from Mechshift Studio", "games": games}


def offline(base):
    games = [game_entry(base, *g) for g in GAMES[:2]]
    games.append(own_entry(1, 1, 1) | {"icon": f"{base}/images/icon_game.png", "linkofgame": "market://details?id=" + OWN_PACKAGE})
    return {"title": "Our games", "games": games}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, body, kind="application/json"):
        if isinstance(body, str):
            body = body.encode()
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Access-Control-Allow-Origin", "*")
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def faulted(self, route):
        """Applies the route's fault; True when it has answered (or refused to)."""
        with STATE.lock:
            fault, slow = STATE.faults.get(route, "none"), STATE.slow
        if fault == "down":
            self.close_connection = True
            self.connection.shutdown(2)
            return True
        if fault == "slow":
            time.sleep(slow)
            return False
        if fault == "404":
            self.send(404, "not here", "text/plain")
            return True
        if fault == "badjson":
            self.send(200, '{"title": "broken", "games": [ {"packagename": ')
            return True
        if fault == "nokeys":
            self.send(200, json.dumps({"games": [{"packagename": "com.mechshift.other"}]}))
            return True
        if fault == "notimage":
            self.send(200, "<html>not a picture</html>", "text/html")
            return True
        if fault == "hugedoc":
            self.send(200, '{"title": "' + "x" * (3 << 20) + '", "games": []}')
            return True
        if fault == "hugeimage":
            self.send(200, png(16, 16, (255, 0, 0)) + b"\x00" * (3 << 20), "image/png")
            return True
        if fault == "bigimage":
            self.send(200, png(16, 16, (255, 0, 0), declared=(16000, 16000)), "image/png")
            return True
        if fault == "baddate":
            self.send(200, "2026-13-45/25:61:99", "text/plain")
            return True
        return False

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        path = url.path
        base = "http://" + (self.headers.get("Host") or "127.0.0.1")
        route = {"/games/getjson": "feed", "/games/offline": "offline", "/date": "date"}.get(path)
        if path.startswith("/images/"):
            route = "image"
        with STATE.lock:
            key = route or path
            STATE.counts[key] = STATE.counts.get(key, 0) + 1
        if path == "/control":
            return self.control(urllib.parse.parse_qs(url.query, keep_blank_values=True))
        if path == "/stats":
            with STATE.lock:
                return self.send(200, json.dumps(STATE.counts))
        if path.startswith("/redirect/"):
            left = int(path.rsplit("/", 1)[-1] or 0)
            target = f"/redirect/{left - 1}" if left > 1 else "/games/getjson"
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.send_header("Access-Control-Allow-Origin", "*")
            self.end_headers()
            return
        if route and self.faulted(route):
            return
        if route == "feed":
            with STATE.lock:
                kind = STATE.feed
            return self.send(200, json.dumps(feed(base, kind), indent=1))
        if route == "offline":
            return self.send(200, json.dumps(offline(base), indent=1))
        if route == "image":
            name = path[len("/images/"):].rsplit(".", 1)[0]
            size = SIZES.get(name.split("_", 1)[0], (32, 32))
            return self.send(200, png(*size, colour(name)), "image/png")
        if route == "date":
            return self.send(200, self.date_answer(), "text/plain")
        if path.startswith("/store/"):
            return self.send(200, f"<html><body><h1>{path[7:]}</h1></body></html>", "text/html")
        self.send(404, "not here", "text/plain")

    def date_answer(self):
        with STATE.lock:
            if STATE.answer is not None:
                return STATE.answer
            now = datetime.datetime.now(datetime.timezone.utc)
            return (STATE.date or now.strftime("%Y-%m-%d")) + "/" + (STATE.time or now.strftime("%H:%M:%S"))

    def control(self, query):
        with STATE.lock:
            if "reset" in query:
                STATE.reset()
            for key, values in query.items():
                value = values[-1]
                if key in STATE.faults:
                    STATE.faults[key] = value
                elif key == "kind":
                    STATE.feed = value
                elif key == "slow":
                    STATE.slow = float(value)
                elif key == "day":
                    STATE.date = value
                elif key == "clock":
                    STATE.time = value
                elif key == "answer":
                    STATE.answer = value
        self.send(200, "ok", "text/plain")


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that gives up on a held or oversized answer is no fault of the server's.
        if not isinstance(sys.exc_info()[1], (ConnectionError, BrokenPipeError)):
            super().handle_error(request, client_address)


def watch_parent():
    """Ends the server when the process that started it is gone (a test that crashed)."""
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--with-parent", action="store_true", help="stop when the starting process ends")
    args = parser.parse_args()
    server = Server((args.host, args.port), Handler)
    if args.with_parent:
        threading.Thread(target=watch_parent, daemon=True).start()
    print(f"devserver: http://{args.host}:{server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
