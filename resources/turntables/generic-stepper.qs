// Generic serial stepper turntable.
//
// Protocol: ASCII lines ended by LF in both directions.
//   ID?          -> ID <model>
//   CAPS?        -> CAPS <words>: STEP GOTO TILT SHOOT SPIN, whatever the table offers
//   STEP <n>     -> turns by 1/n of a revolution, then DONE
//   GOTO <n> <i> -> turns to position i of n around, then DONE
//   TILT <n> <i> -> moves the arm to elevation i of n, then DONE
//   SHOOT        -> fires the camera through the table's shutter cable, then DONE
//   SPIN <n>     -> one revolution, firing the camera at n evenly spaced positions, then DONE
//   STOP         -> stops at once, then OK
// A command the table cannot carry out is answered with ERR <text>.
//
// Events: while a function of a turntable script runs, its timers, the
// clicks on its panels and the capture window's calls (exAbort, exIsConnected,
// ...) are handled whenever it sleeps (sleep, port.sleep), waits for its port
// (readLine, readRawData, readRawDataArray), polls it (bytesAvailable,
// hasLine, getLine, readAll) or calls host.processEvents(); a loop that only
// computes sees none of them. Such an event runs its function inside the one
// that waits: when both talk to the same port, the inner one may take the
// answer the outer one is reading. A script that must not lose answers keeps
// its own commands apart (the outer one sees a flag the inner one sets, as
// exAbort sets stopped here, or the inner one refuses while a command runs).

var port = null;
var caps = [];
var columns = 1;
var rows = 1;
var column = 0;
var row = 0;
var stopped = false;

setup.addLabel("Port:");
var portBox = setup.addPortComboBox();
portBox.currentValue = host.loadSetting("stepper/port", "");
setup.addNewLine();
setup.addLabel("Baud rate:");
var baudBox = setup.addComboBox();
[9600, 19200, 38400, 57600, 115200].forEach(function (rate) { baudBox.addItem(String(rate), rate); });
baudBox.currentValue = Number(host.loadSetting("stepper/baud", 9600));
setup.addNewLine();
setup.addLabel("Time-out:");
var timeoutBox = setup.addSpinBox(1, 3600);
timeoutBox.suffix = " s";
timeoutBox.value = Number(host.loadSetting("stepper/timeout", 30));
setup.addNewLine();
var connectButton = setup.addButton("Connect");
connectButton.onClick = function () {
    host.saveSetting("stepper/port", portBox.currentValue);
    host.saveSetting("stepper/baud", baudBox.currentValue);
    host.saveSetting("stepper/timeout", timeoutBox.value);
    host.connected(exConnect());
};

control.addLabel("Positions:");
var positionsBox = control.addSpinBox(2, 3600);
positionsBox.value = 36;
var stepButton = control.addButton("Step");
stepButton.onClick = function () { command("STEP " + positionsBox.value); };
var stopButton = control.addButton("Stop");
stopButton.onClick = function () { exAbort(); };

// The port saved by Connect; the chooser's port before the first Connect.
function portName() {
    var saved = host.loadSetting("stepper/port", "");
    return saved ? String(saved) : String(portBox.currentValue || "");
}

// Waits for DONE or OK; false on ERR, on a stop or when the table stays silent.
function waitForAnswer(timeoutMs) {
    var deadline = Date.now() + timeoutMs;
    while (Date.now() < deadline) {
        if (stopped)
            return false;
        if (port.hasLine("\n")) {
            var line = port.getLine("\n", false).trim();
            if (line === "DONE" || line === "OK")
                return true;
            if (line.indexOf("ERR") === 0) {
                host.errorLog("Turntable: " + line);
                return false;
            }
            if (line.length > 0)
                return line;
            continue;
        }
        host.processEvents();
        sleep(2);
    }
    host.errorLog("Turntable: no answer within " + timeoutMs / 1000 + " s");
    return false;
}

function command(text) {
    if (!port || !port.isOpen)
        return false;
    stopped = false;
    port.readAll();
    if (port.sendString(text + "\n") < 0)
        return false;
    return waitForAnswer(timeoutBox.value * 1000) === true;
}

function query(text) {
    if (!port || !port.isOpen)
        return "";
    port.readAll();
    port.sendString(text + "\n");
    var answer = waitForAnswer(2000);
    return typeof answer === "string" ? answer : "";
}

function has(cap) {
    return caps.indexOf(cap) >= 0;
}

function exConnect() {
    exDisconnect();
    stopped = false;
    port = createSerialPort(portName(), Number(baudBox.currentValue) || 9600, "8N1");
    if (!port.open()) {
        host.errorLog("Turntable: cannot open port " + portName());
        port = null;
        return false;
    }
    var id = query("ID?");
    if (id.indexOf("ID ") !== 0) {
        host.errorLog("Turntable: no stepper table on " + portName());
        port.close();
        port = null;
        return false;
    }
    caps = query("CAPS?").split(" ").slice(1);
    host.messageLog("Turntable: " + id.substring(3) + " (" + caps.join(", ") + ")");
    return true;
}

function exDisconnect() {
    if (port)
        port.close();
    port = null;
    return true;
}

function exIsConnected() {
    return port !== null && port.isOpen;
}

function exMultirow() {
    return has("TILT");
}

function exAbort() {
    stopped = true;
    if (port && port.isOpen)
        port.sendString("STOP\n");
    return true;
}

function exStart(c, r) {
    columns = Math.max(1, c);
    rows = Math.max(1, r);
    column = 0;
    row = 0;
    return true;
}

function exStep() {
    column++;
    if (column >= columns) {
        column = 0;
        row++;
        if (has("TILT") && row < rows && !command("TILT " + rows + " " + row))
            return false;
    }
    if (has("STEP"))
        return command("STEP " + columns);
    return command("GOTO " + columns + " " + column);
}

function exMoveTo(c, r) {
    if (has("TILT") && !command("TILT " + rows + " " + r))
        return false;
    column = c;
    row = r;
    return command("GOTO " + columns + " " + c);
}

function exTriggerCamera() {
    if (!has("SHOOT")) {
        host.errorLog("Turntable: this table has no shutter cable");
        return false;
    }
    return command("SHOOT");
}

function exQuickShoot(c, r) {
    if (!has("SPIN"))
        return false;
    return command("SPIN " + Math.max(1, c));
}
