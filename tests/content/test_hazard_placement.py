#!/usr/bin/env python3
"""Where the district levels place their hazards and vehicles: clear of the district's start points, its
buildings and every objective spot of the level, on the level's own ground, and in the level's own tree."""
import math
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import hazards  # noqa: E402
import levels  # noqa: E402

# Half the longest side of each hazard's footprint (the bus is 9.5 m long).
BUS_REACH = 4.8
MOVERS = ("Hunt", "Traffic")


def reach(o):
    if o["name"] == "BurningBus":
        return BUS_REACH
    if o["name"] == "Bomb":
        return 0
    sx, _, sz = o["scale"]
    return math.hypot(sx, sz) / 2


def positions(objects):
    for o in objects:
        if "position" in o:
            yield o["name"], o["position"]
        yield from positions(o.get("children", []))


def local(n, position):
    ox, oz = levels.origin(n)
    return position[0] - ox, position[2] - oz


class HazardPlacement(unittest.TestCase):
    def test_hazards_keep_clear_of_starts_buildings_and_objectives(self):
        placed = set()
        for n in range(1, levels.LEVELS + 1):
            lv = levels.built(n)
            place = levels.row(n)["place"]
            starts = levels.BRIDGE_SPOTS if place == "bridge" else levels.SPOTS
            objectives = [(name, local(n, at)) for name, at in
                          positions(c for c in lv.children if c["name"] not in MOVERS + ("Hazards",))]
            found = [c for c in lv.children if c["name"] == "Hazards"]
            for o in (found[0]["children"] if found else []):
                placed.add(o["name"])
                x, z = local(n, o["position"])
                r = reach(o)
                with self.subTest(level=n, hazard=o["name"]):
                    self.assertLessEqual(max(abs(x), abs(z)) + r, 55, "off the district's ground")
                    if place == "bridge":
                        self.assertLessEqual(abs(x) + r, 12, "off the bridge's deck")
                    for (sx, sz), _ in starts:
                        self.assertGreaterEqual(math.hypot(x - sx, z - sz), r + 10, "by a start point")
                    for bx, bz in lv.placer.buildings:
                        self.assertGreaterEqual(math.hypot(x - bx, z - bz), r + 8, "by a building")
                    for name, (ax, az) in objectives:
                        self.assertGreaterEqual(math.hypot(x - ax, z - az), r + 2, "by %s" % name)
        self.assertEqual(placed, {"Bomb", "BurningBus", "Water", "KillZone"})

    def test_vehicles_drive_their_own_level_inside_its_buildings(self):
        for n in range(1, levels.LEVELS + 1):
            lv = levels.built(n)
            movers = [c for c in lv.children if c["name"] in MOVERS]
            with self.subTest(level=n):
                self.assertEqual(len(movers), 1)
                group = movers[0]
                self.assertEqual(group["name"] == "Hunt", levels.row(n)["kind"] == "hunt")
                points = group["children"][0]["children"]
                for v in group["children"][1:]:
                    fields = v["components"][0]["fields"]
                    self.assertEqual(fields["waypoints"], [lv.path(group["name"], "Route", p["name"]) for p in points])
                for name, at in positions(group["children"]):
                    x, z = local(n, at)
                    for bx, bz in lv.placer.buildings:
                        self.assertGreaterEqual(math.hypot(x - bx, z - bz), 9, "%s by a building" % name)

    def test_a_district_with_no_room_left_says_so(self):
        room = hazards.Clearance(1, [(0, 0)], [], [], [], False)
        with self.assertRaisesRegex(ValueError, "no room"):
            room.spot(60)


if __name__ == "__main__":
    unittest.main()
