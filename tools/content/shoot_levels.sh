#!/bin/sh
# Draws the first ten levels (one per district) offscreen, two seconds into
# play, into docs/images/levels/: build/mechshift must be built.
#   tools/content/shoot_levels.sh
set -e
cd "$(dirname "$0")/../.."
out=docs/images/levels
mkdir -p "$out"
script=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$script" "$data"' EXIT
for n in 1 2 3 4 5 6 7 8 9 10; do
  place=$(python3 -c "import json; t = json.load(open('tools/content/level_table.json')); print([r for r in t['levels'] if r['level'] == $n][0]['place'])")
  cat > "$script" <<STEPS
set CurrentLevel $n
set CurrentItemInPlay $(( (n - 1) % 4 ))
scene Main_Scene
call @GameHandler GameHandler.SkipCutScene
call @GameHandler GameHandler.Continue
wait 2
screenshot $out/level$(printf %02d $n)_$place.png
STEPS
  ./build/mechshift --offscreen --width 1280 --height 720 --data-dir "$data/$n" --fresh --script "$script" > /dev/null
done
echo "wrote $out"
