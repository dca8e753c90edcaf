#!/usr/bin/env bash
# Builds assets/Numzo.db: the empty save database the game copies on first
# start (tables UserInfo, GameLevel, Character; no rows).
# Needs: sqlite3.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

OUT=assets/Numzo.db
command -v sqlite3 >/dev/null || { echo "sqlite3 missing" >&2; exit 1; }
mkdir -p "$(dirname "$OUT")"

# Build in a temporary file and move it into place, so a half-written
# database never replaces a good one and an old file never leaks rows in.
TMPDB=$(mktemp "$OUT.XXXXXX")
trap 'rm -f "$TMPDB"' EXIT
rm -f "$TMPDB"

sqlite3 -bail "$TMPDB" >/dev/null <<'SQL'
PRAGMA journal_mode = DELETE;
PRAGMA page_size = 4096;
CREATE TABLE "UserInfo" ("Id" integer primary key autoincrement not null, "Gold" integer, "TotalScore" integer, "UserName" varchar, "SoundVolume" float, "MusicVolume" float, "AppRank" integer);
CREATE TABLE "GameLevel" ("Id" integer primary key autoincrement not null, "OperationTypeId" integer, "GameTypeId" integer, "StarCount" integer, "Level" integer, "BestScore" integer);
CREATE TABLE "Character" ("Id" integer primary key autoincrement not null, "GUID" integer);
VACUUM;
SQL

chmod 644 "$TMPDB"
mv -f "$TMPDB" "$OUT"
trap - EXIT
echo "made $OUT"
