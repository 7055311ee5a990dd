#!/usr/bin/env bash
# Fails if an include points against app -> content -> game -> engine, or if headers include each other in a cycle.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../src"

status=0
# forbid WHY INCLUDE FILES: no file whose path matches FILES has an include that matches INCLUDE.
forbid() {
  if grep -rnP "^#include $2" -- * | grep -P "^$3"; then
    echo "^ $1" >&2
    status=1
  fi
}

forbid "The engine knows nothing but itself." '"(?!engine/)' 'engine/'
forbid "The server knows nothing but the engine." '"(?!engine/|server/)' 'server/'
forbid "Only the app starts the server." '"server/' '(?!app/|server/)'
forbid "The game asks for content by name." '"content/' '(?!app/|content/)'
forbid "Nothing depends on the app." '"app/' '(?!app/)'
forbid "Only the engine and the server use the platform's libraries." \
  '<(SDL|GLES|bt[A-Z]|Bullet|curl/|sqlite3|SQLiteCpp|zip\.h|httplib|openssl/|asio|hiredis/|lib(avcodec|avformat|avutil|swscale)/)' '(?!engine/|server/)'

# Every include names its header from src/, so the pairs "includer included" are the whole graph; tsort names the headers
# of any cycle in it.
if ! grep -r --include='*.h' '^#include "' -- * | sed -E 's/:#include "([^"]*)".*/ \1/' | tsort >/dev/null; then
  echo "^ Headers include each other in a cycle: forward-declare in one of them." >&2
  status=1
fi
exit $status
