#!/usr/bin/env python3
"""Runs a command beside the loopback game server.

    with_peer.py GAMEPEER [PEER OPTIONS...] -- COMMAND ARGS...

Starts GAMEPEER on a free port (with its options, such as --script,
--log or --listen-after), replaces "{port}" in the arguments with the port
it prints, runs the command, stops the server and exits with the command's
exit code. The server's lines go to standard error, after the command's own
output. A server that stops before it says its port ends the run with its
own exit code.
"""

import re
import subprocess
import sys


def main(argv):
    if "--" not in argv:
        sys.stderr.write(__doc__)
        return 2
    split = argv.index("--")
    peer_cmd, command = argv[1:split], argv[split + 1:]
    if not peer_cmd or not command:
        sys.stderr.write(__doc__)
        return 2
    peer = subprocess.Popen([peer_cmd[0], "--port", "0"] + peer_cmd[1:], stdout=subprocess.PIPE, text=True)
    try:
        first = peer.stdout.readline()
        match = re.search(r"listening on 127\.0\.0\.1:(\d+)", first)
        if not match:
            try:
                code = peer.wait(timeout=10)
            except subprocess.TimeoutExpired:
                code = None
            sys.stderr.write("with_peer: the game server did not say its port: %r\n" % first)
            return code or 2
        port = match.group(1)
        return subprocess.call([arg.replace("{port}", port) for arg in command])
    finally:
        peer.terminate()
        try:
            rest, _ = peer.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            peer.kill()
            rest, _ = peer.communicate()
        sys.stderr.write(rest or "")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
