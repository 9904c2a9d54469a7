#!/bin/bash
# Load test of the preview web server next to nginx, both run the same way:
# each on the same cores (SERVER_CPUS; nginx with one worker per core, as
# its users tune it: sendfile on, no access log), wrk on other cores
# (LOAD_CPUS), both answering the same bytes from the same folder.
#
#  1. wrk for DURATION on a small file (about 900 bytes) and a 1 MB file,
#     connections kept alive and closed after every answer, 64 and 512 of
#     them; the sides take turns (the order changes every round) for ROUNDS
#     rounds. Medians of requests/s, of wrk's 99th latency percentile and
#     of the processor time each side spent per request (user + system, of
#     all its threads or worker processes: it depends far less on the load
#     of the machine than the rates do), with the ratios server / nginx, and
#     failed requests.
#  2. System calls per request of each side (strace -c -f over a short wrk
#     run of 64 connections on the small file), threads after the load, and
#     the server's memory before and after the load rounds.
#  3. Idle, then connect: IDLE clients connect at once and send nothing (or
#     one request each and then nothing); how long connecting them all takes
#     (a full listen backlog costs a client a 1 s retransmission), memory
#     while they are open, and how long a new client then waits for its
#     answer; then the same with IDLE clients that send their request heads
#     a line every 5 s, a new client asking every half second for 12 s
#     (across two of their lines): the worst and the median wait. Each
#     round also tells how many of the IDLE clients the side still held at
#     its end.
#
# usage: bench/webserver/run.sh [build dir]     (default: build)
# DURATION (3s), ROUNDS (5), CONNECTIONS ("64 512"), IDLE (2000),
# SERVER_CPUS (0-3), LOAD_CPUS (4 to the last) may be set in the environment.
# The exit status is 1 when a side fails requests or does not serve; ratios
# below the goal are printed, never failed on (the figures depend on the load
# of the machine, printed with them).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
DURATION=${DURATION:-3s}
ROUNDS=${ROUNDS:-5}
CONNECTIONS=${CONNECTIONS:-64 512}
IDLE=${IDLE:-2000}
SERVER_CPUS=${SERVER_CPUS:-0-3}
LOAD_CPUS=${LOAD_CPUS:-4-$(( $(nproc) - 1 ))}
SERVER_CORES=$(taskset -c "$SERVER_CPUS" nproc)
THREADS=$(taskset -c "$LOAD_CPUS" nproc)

cmake --build "$BUILD" --target bench_webserver -j4 >/dev/null 2>&1 || { echo "build of bench_webserver failed"; exit 1; }
BIN=$BUILD/bench/webserver/bench_webserver
for tool in wrk nginx strace curl python3; do
    command -v "$tool" > /dev/null || { echo "$tool not found"; exit 1; }
done

WORK=$(mktemp -d)
SERVER_PID=
NGINX_PID=
cleanup() {
    [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null || true
    [ -n "$NGINX_PID" ] && kill "$NGINX_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$WORK/www" "$WORK/nginx"
chmod 755 "$WORK" "$WORK/www"   # nginx workers run as another user
head -c 600 /dev/urandom | base64 -w 76 | sed '1i <html><body><pre>' | sed '$a </pre></body></html>' > "$WORK/www/small.html"
head -c 1000000 /dev/urandom > "$WORK/www/big.bin"
chmod 644 "$WORK/www/"*

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
load_average() { cut -d' ' -f1-3 /proc/loadavg; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# Our server.
taskset -c "$SERVER_CPUS" "$BIN" "$WORK/www" > "$WORK/server.out" 2> "$WORK/server.err" &
SERVER_PID=$!
for _ in $(seq 50); do [ -s "$WORK/server.out" ] && break; sleep 0.1; done
read -r PORT PREFIX < "$WORK/server.out"

# nginx on two ports: connections close after each answer on the first and
# are kept on the second.
NGINX_CLOSE_PORT=$(free_port)
NGINX_KEEP_PORT=$(free_port)
cat > "$WORK/nginx/nginx.conf" <<CONF
worker_processes $SERVER_CORES;
worker_rlimit_nofile 8192;
pid $WORK/nginx/nginx.pid;
error_log $WORK/nginx/error.log;
daemon off;
events { worker_connections 4096; }
http {
    access_log off;
    sendfile on;
    tcp_nopush on;
    client_body_temp_path $WORK/nginx;
    proxy_temp_path $WORK/nginx;
    fastcgi_temp_path $WORK/nginx;
    uwsgi_temp_path $WORK/nginx;
    scgi_temp_path $WORK/nginx;
    server {
        listen 127.0.0.1:$NGINX_CLOSE_PORT;
        keepalive_timeout 0;
        root $WORK/www;
    }
    server {
        listen 127.0.0.1:$NGINX_KEEP_PORT;
        keepalive_timeout 30;
        keepalive_requests 1000000;
        root $WORK/www;
    }
}
CONF
taskset -c "$SERVER_CPUS" nginx -p "$WORK/nginx" -c "$WORK/nginx/nginx.conf" &
NGINX_PID=$!
for _ in $(seq 50); do curl -sf -o /dev/null "http://127.0.0.1:$NGINX_KEEP_PORT/small.html" && break; sleep 0.1; done
nginx_pids() { echo "$NGINX_PID $(pgrep -P "$NGINX_PID" | tr '\n' ' ')"; }
side_pids() { if [ "$1" = ours ]; then echo "$SERVER_PID"; else nginx_pids; fi; }
# Processor time of the processes, in clock ticks.
cpu_ticks() { local sum=0 p; for p in "$@"; do sum=$((sum + $(sed 's/.*) //' "/proc/$p/stat" | awk '{ print $12 + $13 }'))); done; echo $sum; }
TICK_US=$(( 1000000 / $(getconf CLK_TCK) ))

url() { # side mode file
    if [ "$1" = ours ]; then echo "http://127.0.0.1:$PORT/$PREFIX/$3";
    elif [ "$2" = close ]; then echo "http://127.0.0.1:$NGINX_CLOSE_PORT/$3";
    else echo "http://127.0.0.1:$NGINX_KEEP_PORT/$3"; fi
}
for f in small.html big.bin; do
    for side in ours nginx; do
        curl -sf "$(url $side keep $f)" | cmp -s - "$WORK/www/$f" || { echo "$side does not serve $f"; exit 1; }
    done
done

# wrk prints "Requests/sec:", the latency distribution and, when there are
# any, socket errors and non-2xx answers; echo "rate p99-ms failures requests".
load() { # url mode connections duration
    local out header=()
    [ "$2" = close ] && header=(-H "Connection: close")
    out=$(taskset -c "$LOAD_CPUS" wrk -t"$THREADS" -c"$3" -d"$4" --latency "${header[@]}" "$1")
    awk '
        /^Requests\/sec:/ { rate = $2 }
        /^ +99%/ { v = $2; unit = v; gsub(/[0-9.]/, "", unit); sub(/[a-z]+$/, "", v);
                   p99 = unit == "us" ? v / 1000 : unit == "s" ? v * 1000 : unit == "m" ? v * 60000 : v }
        /Socket errors:/ { gsub(",", ""); failed += $4 + $6 + $8 + $10 }
        /Non-2xx or 3xx responses:/ { failed += $NF }
        / requests in / { requests = $1 }
        END { printf "%s %.3f %d %d\n", rate, p99, failed, requests }' <<<"$out"
}

# Warm up both sides with both files, then take the memory baseline.
for side in ours nginx; do
    for f in small.html big.bin; do load "$(url $side keep $f)" keep 64 2s > /dev/null; done
done
RSS_BEFORE=$(rss_kb "$SERVER_PID")
LOAD_START=$(load_average)

: > "$WORK/results"
for round in $(seq "$ROUNDS"); do
    for connections in $CONNECTIONS; do
        for mode in keep close; do
            for file in small.html big.bin; do
                if [ $((round % 2)) = 1 ]; then order="ours nginx"; else order="nginx ours"; fi
                for side in $order; do
                    before=$(cpu_ticks $(side_pids $side))
                    read -r rate p99 failed requests < <(load "$(url $side $mode $file)" "$mode" "$connections" "$DURATION")
                    cpu=$(( ($(cpu_ticks $(side_pids $side)) - before) * TICK_US ))
                    echo "$side $connections $mode $file $rate $p99 $failed $(awk -v c=$cpu -v r="$requests" 'BEGIN { printf "%.1f", (r > 0 ? c / r : 0) }')" >> "$WORK/results"
                done
            done
        done
    done
done
LOAD_END=$(load_average)
sleep 1
RSS_AFTER=$(rss_kb "$SERVER_PID")
OUR_THREADS=$(awk '/^Threads/ {print $2}' "/proc/$SERVER_PID/status")
NGINX_PROCESSES=$(nginx_pids | wc -w)
field() { # side connections mode file column
    awk -v s="$1" -v c="$2" -v m="$3" -v f="$4" -v k="$5" '$1 == s && $2 == c && $3 == m && $4 == f { print $k }' \
        "$WORK/results"
}

# System calls per request: strace counts every call of every thread while
# wrk runs; the count divided by the requests wrk saw answered.
syscalls_per_request() { # mode pids...
    local mode=$1 side url requests calls
    shift
    side=$([ "$1" = "$SERVER_PID" ] && echo ours || echo nginx)
    url=$(url "$side" "$mode" small.html)
    local args=()
    for pid in "$@"; do args+=(-p "$pid"); done
    strace -c -f -o "$WORK/strace.txt" "${args[@]}" 2> /dev/null &
    local tracer=$!
    sleep 1
    read -r _ _ _ requests < <(load "$url" "$mode" 64 3s)
    kill -INT "$tracer"
    wait "$tracer" 2> /dev/null || true
    calls=$(awk '$NF == "total" { print $4 }' "$WORK/strace.txt")
    awk -v c="$calls" -v r="$requests" 'BEGIN { if (r > 0) printf "%.1f", c / r; else print "-" }'
}
OURS_CALLS_KEEP=$(syscalls_per_request keep "$SERVER_PID")
NGINX_CALLS_KEEP=$(syscalls_per_request keep $(nginx_pids))
OURS_CALLS_CLOSE=$(syscalls_per_request close "$SERVER_PID")
NGINX_CALLS_CLOSE=$(syscalls_per_request close $(nginx_pids))

# Idle, then connect: IDLE clients connect at once (and send nothing, one
# request each and then nothing, or their heads a line at a time); seconds
# to connect them all, memory growth while they are open, the seconds a new
# client waits (the worst and the median of its tries) and the clients
# still connected at the end.
nginx_rss_kb() { local sum=0 p; for p in $(nginx_pids); do sum=$((sum + $(rss_kb "$p"))); done; echo $sum; }
ours_rss_kb() { rss_kb "$SERVER_PID"; }
idle_round() { # port path mode rss-function
    local before after waits fifo=$WORK/idle.fifo
    before=$($4)
    rm -f "$fifo" "$WORK/idle.out"; mkfifo "$fifo"
    taskset -c "$LOAD_CPUS" python3 - "$1" "$2" "$3" "$IDLE" < "$fifo" > "$WORK/idle.out" <<'PY' &
import resource, selectors, socket, sys, time
port, path, mode, count = int(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4])
# A descriptor per client.
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
wanted = count + 64
if soft != resource.RLIM_INFINITY and soft < wanted:
    resource.setrlimit(resource.RLIMIT_NOFILE, (wanted if hard == resource.RLIM_INFINITY else min(wanted, hard), hard))
start = time.monotonic()
# Non-blocking connects, all at once, as many clients arriving together.
selector = selectors.DefaultSelector()
socks = []
for _ in range(count):
    s = socket.socket()
    s.setblocking(False)
    s.connect_ex(("127.0.0.1", port))
    selector.register(s, selectors.EVENT_WRITE)
    socks.append(s)
pending = count
while pending:
    for key, _ in selector.select(timeout=30):
        selector.unregister(key.fileobj)
        pending -= 1
connected = time.monotonic() - start
if mode == "asked":
    for s in socks:
        s.setblocking(True)
        s.sendall(("GET %s HTTP/1.1\r\nHost: localhost\r\n\r\n" % path).encode())
    for s in socks:
        data = b""
        while b"\r\n\r\n" not in data:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
if mode == "trickle":
    # Slow clients: the request line, then one header line every 5 s.
    import threading
    def trickle(line):
        for s in socks:
            try:
                s.send(line)
            except OSError:
                pass
    trickle(("GET %s HTTP/1.1\r\n" % path).encode())
    def go_on():
        while True:
            time.sleep(5)
            trickle(b"X-Slow: 1\r\n")
    threading.Thread(target=go_on, daemon=True).start()
print("open %.3f" % connected, flush=True)
sys.stdin.read()
# Clients the side still holds: neither closed nor reset.
alive = 0
for s in socks:
    s.setblocking(False)
    try:
        alive += s.recv(1, socket.MSG_PEEK) != b""
    except BlockingIOError:
        alive += 1
    except OSError:
        pass
print("alive %d" % alive, flush=True)
PY
    local client=$!
    exec 9> "$fifo"
    for _ in $(seq 600); do grep -q open "$WORK/idle.out" 2>/dev/null && break; sleep 0.1; done
    sleep 1 # the servers settle
    after=$($4)
    waits=$(answer_waits "$1" "$2" "$3")
    exec 9>&-
    wait "$client" 2>/dev/null || true
    echo "$(awk '/^open/ {print $2}' "$WORK/idle.out") $(( after - before )) $waits" \
         "$(awk '/^alive/ {print $2}' "$WORK/idle.out")"
}
# A new client's wait for its answer, in s: once, or with slow clients every
# half second for 12 s; "worst median", or "failed failed" when one got no
# answer.
answer_waits() { # port path mode
    local end=$((SECONDS + 12)) waits=() took
    while :; do
        took=$(taskset -c "$LOAD_CPUS" curl -sf --max-time 10 -o /dev/null -w '%{time_total}' "http://127.0.0.1:$1$2") \
            || { echo failed failed; return; }
        waits+=("$took")
        { [ "$3" = trickle ] && [ "$SECONDS" -lt "$end" ]; } || break
        sleep 0.5
    done
    printf '%s\n' "${waits[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[NR], v[int((NR + 1) / 2)] }'
}
read -r OURS_SILENT_S OURS_SILENT_KB OURS_SILENT_ANSWER OURS_SILENT_MEDIAN OURS_SILENT_ALIVE < <(idle_round "$PORT" "/$PREFIX/small.html" silent ours_rss_kb)
read -r NGINX_SILENT_S NGINX_SILENT_KB NGINX_SILENT_ANSWER NGINX_SILENT_MEDIAN NGINX_SILENT_ALIVE < <(idle_round "$NGINX_KEEP_PORT" /small.html silent nginx_rss_kb)
read -r OURS_ASKED_S OURS_ASKED_KB OURS_ASKED_ANSWER OURS_ASKED_MEDIAN OURS_ASKED_ALIVE < <(idle_round "$PORT" "/$PREFIX/small.html" asked ours_rss_kb)
read -r NGINX_ASKED_S NGINX_ASKED_KB NGINX_ASKED_ANSWER NGINX_ASKED_MEDIAN NGINX_ASKED_ALIVE < <(idle_round "$NGINX_KEEP_PORT" /small.html asked nginx_rss_kb)
read -r OURS_SLOW_S OURS_SLOW_KB OURS_SLOW_ANSWER OURS_SLOW_MEDIAN OURS_SLOW_ALIVE < <(idle_round "$PORT" "/$PREFIX/small.html" trickle ours_rss_kb)
read -r NGINX_SLOW_S NGINX_SLOW_KB NGINX_SLOW_ANSWER NGINX_SLOW_MEDIAN NGINX_SLOW_ALIVE < <(idle_round "$NGINX_KEEP_PORT" /small.html trickle nginx_rss_kb)

echo "servers on cpus $SERVER_CPUS (nginx $(nginx -v 2>&1 | cut -d/ -f2), $SERVER_CORES workers), wrk on cpus $LOAD_CPUS ($THREADS threads)"
echo "medians of $ROUNDS rounds of $DURATION, the sides taking turns; load average $LOAD_START at the start, $LOAD_END at the end"
printf '%-5s %-10s %-10s %10s %10s %6s %9s %9s %6s %8s %8s %6s\n' conns file keep-alive "ours req/s" "nginx req/s" ratio \
    "ours p99" "nginx p99" ratio "ours cpu" "nginx cpu" ratio
BELOW=()
for connections in $CONNECTIONS; do
    for mode in keep close; do
        for file in small.html big.bin; do
            ours=$(field ours "$connections" "$mode" "$file" 5 | median)
            theirs=$(field nginx "$connections" "$mode" "$file" 5 | median)
            ours_p99=$(field ours "$connections" "$mode" "$file" 6 | median)
            theirs_p99=$(field nginx "$connections" "$mode" "$file" 6 | median)
            ours_cpu=$(field ours "$connections" "$mode" "$file" 8 | median)
            theirs_cpu=$(field nginx "$connections" "$mode" "$file" 8 | median)
            rate_ratio=$(ratio "$ours" "$theirs")
            p99_ratio=$(ratio "$ours_p99" "$theirs_p99")
            printf '%-5s %-10s %-10s %10.0f %10.0f %6s %7.2fms %7.2fms %6s %6.1fus %6.1fus %6s\n' "$connections" "$file" \
                "$([ "$mode" = keep ] && echo on || echo off)" "$ours" "$theirs" "$rate_ratio" \
                "$ours_p99" "$theirs_p99" "$p99_ratio" "$ours_cpu" "$theirs_cpu" "$(ratio "$ours_cpu" "$theirs_cpu")"
            awk -v r="$rate_ratio" 'BEGIN { exit !(r < 0.8) }' && BELOW+=("$connections $file keep-alive $mode: rate $rate_ratio x nginx")
            awk -v r="$p99_ratio" 'BEGIN { exit !(r > 3) }' && BELOW+=("$connections $file keep-alive $mode: p99 $p99_ratio x nginx")
        done
    done
done
echo "ratio = server / nginx (rates: higher is better; p99 and processor time per request: lower is better);"
echo "each run's req/s:"
for connections in $CONNECTIONS; do
    for mode in keep close; do
        for file in small.html big.bin; do
            printf '  %-5s %-10s %-5s server %s\n' "$connections" "$file" "$mode" \
                "$(field ours "$connections" "$mode" "$file" 5 | tr '\n' ' ')"
            printf '  %-5s %-10s %-5s nginx  %s\n' "$connections" "$file" "$mode" \
                "$(field nginx "$connections" "$mode" "$file" 5 | tr '\n' ' ')"
        done
    done
done
OURS_FAIL=$(awk '$1 == "ours" { s += $7 } END { print s + 0 }' "$WORK/results")
NGINX_FAIL=$(awk '$1 == "nginx" { s += $7 } END { print s + 0 }' "$WORK/results")
echo "failed requests: server $OURS_FAIL, nginx $NGINX_FAIL"
echo "system calls per request (small file, 64 connections): kept alive server $OURS_CALLS_KEEP, nginx $NGINX_CALLS_KEEP;" \
     "closed server $OURS_CALLS_CLOSE, nginx $NGINX_CALLS_CLOSE"
echo "after the load: server $OUR_THREADS threads, nginx $NGINX_PROCESSES processes (1 master, $((NGINX_PROCESSES - 1)) workers)"
echo "server RSS: ${RSS_BEFORE} kB after the warm-up, ${RSS_AFTER} kB after the load rounds ($(( RSS_AFTER - RSS_BEFORE )) kB)"
echo "$IDLE clients connecting at once and staying idle: connected in ${OURS_SILENT_S} s (server) / ${NGINX_SILENT_S} s (nginx);" \
     "RSS growth ${OURS_SILENT_KB} / ${NGINX_SILENT_KB} kB; a new client answered in ${OURS_SILENT_ANSWER} / ${NGINX_SILENT_ANSWER} s;" \
     "still connected ${OURS_SILENT_ALIVE} / ${NGINX_SILENT_ALIVE}"
echo "$IDLE clients each sending one request, then idle: connected in ${OURS_ASKED_S} / ${NGINX_ASKED_S} s;" \
     "RSS growth ${OURS_ASKED_KB} / ${NGINX_ASKED_KB} kB; a new client answered in ${OURS_ASKED_ANSWER} / ${NGINX_ASKED_ANSWER} s;" \
     "still connected ${OURS_ASKED_ALIVE} / ${NGINX_ASKED_ALIVE}"
echo "$IDLE clients sending their request heads a line every 5 s: connected in ${OURS_SLOW_S} / ${NGINX_SLOW_S} s;" \
     "RSS growth ${OURS_SLOW_KB} / ${NGINX_SLOW_KB} kB; new clients every 0.5 s for 12 s answered in at worst" \
     "${OURS_SLOW_ANSWER} / ${NGINX_SLOW_ANSWER} s (median ${OURS_SLOW_MEDIAN} / ${NGINX_SLOW_MEDIAN} s);" \
     "still connected ${OURS_SLOW_ALIVE} / ${NGINX_SLOW_ALIVE}"
for line in "${BELOW[@]}"; do echo "below goal: $line"; done

STATUS=0
if [ "$OURS_FAIL" != 0 ]; then echo "FAIL: the server failed requests"; STATUS=1; fi
if [ "$OURS_SILENT_ANSWER" = failed ] || [ "$OURS_ASKED_ANSWER" = failed ] || [ "$OURS_SLOW_ANSWER" = failed ]; then
    echo "FAIL: idle or slow connections locked a client out"; STATUS=1
fi
exit $STATUS
