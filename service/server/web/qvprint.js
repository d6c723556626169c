// QvPrint client for web pages: sends job texts to the print service on this machine and
// gives a Promise of each job's result code ("1" printed, "-1", "-2", "-3").
//
//   const printer = new QvPrintClient("PrintReceipt");          // or "PrintTicket"
//   const code = await printer.print(jobText);                  // "1" when printed
//
// Results come back in the order the jobs were sent on one connection, so one client keeps
// one connection. When the service restarts the client reconnects by itself; jobs not yet
// sent wait for the new connection, jobs sent but not answered are rejected (they may have
// printed, so they are never sent twice).
//
// Browsers let a public page reach this computer only with the site's local-network
// permission, and only from HTTPS. When the browser has refused, jobs are rejected with an
// error that says what to do instead of the client retrying forever; QvPrintClient.permission()
// tells the page where it stands beforehand. preview(jobText) answers the page as a PNG Blob.
//
// Jobs with ids (exactly once): print(jobText, options) with an options object, even an empty
// one, goes over ws://…/jobs and resolves with the job's final event
// ({ id, state: "spooled"|"printed"|"failed"|"cancelled", result, message, printer }):
//
//   const event = await printer.print(jobText, { id: "order-1024" });   // event.state "spooled"
//
// An id is made with crypto.randomUUID() when none is given. Ids not yet final are kept in
// sessionStorage with their text: after a lost connection or a reload of the page the client
// sends them again by id (the service never prints an id twice) and client.onjob hears how they
// ended; client.status(id) and client.cancel(id) answer the id's latest event. Against an older
// service without /jobs such jobs go over the old endpoint, as print(jobText) does.
//
// Other devices (tablets, phones, a second till) print through the print machine's listener for
// other devices, over TLS, once paired with the six-digit code the print machine shows:
//
//   const { token } = await QvPrintClient.pair("till.local", code, "Tablet 2");   // port 8919
//   const printer = new QvPrintClient("PrintReceipt", { host: "till.local:8919", token });
//
// pair() keeps the token in localStorage under "qvprint.token" (unless { store: false }); a
// client given token: null takes that one. Such a client says hello with its token before
// anything else; a token the print machine no longer knows (revoked) rejects every job with a
// QvPrintNotPairedError and the client stops, an unreachable listener (often: a certificate this
// device does not trust yet) is reported to onerror as a QvPrintUnreachableError.
//
// Loads as a classic script (window.QvPrintClient) and as an ES module (import
// "/qvprint.mjs", or this file with type="module"). Types: /qvprint.d.ts.
(function (global) {
  "use strict";

  const SEPARATOR = "`";

  // The names browsers have given the permission, newest first; a browser that knows none of
  // them throws from query(), which means "unknown" here.
  const PERMISSION_NAMES = ["loopback-network", "local-network-access", "local-network"];

  async function queryPermission() {
    const permissions = global.navigator && global.navigator.permissions;
    if (!permissions || typeof permissions.query !== "function") return "unknown";
    for (const name of PERMISSION_NAMES) {
      try {
        const status = await permissions.query({ name });
        return status.state;
      } catch (unknownName) {
        // not a permission this browser knows: try the next name
      }
    }
    return "unknown";
  }

  function isLoopbackHost(hostname) {
    return hostname === "localhost" || hostname === "127.0.0.1" || hostname === "[::1]" || hostname === "::1" ||
      hostname.endsWith(".localhost");
  }

  // Why the browser keeps this page from the service, as an Error that says what to do; null
  // while nothing says the browser is the reason (the service may just not be running).
  async function blockedError() {
    const where = global.location;
    const origin = where ? where.origin : "";
    const allowSite = `ask the administrator of this computer to run: QvPrint --allow-site ${origin}`;
    if (where && where.protocol === "http:" && !isLoopbackHost(where.hostname)) {
      const error = new Error(`This page is served over plain HTTP from ${where.hostname}, and the browser lets ` +
        `only HTTPS pages reach the print service on this computer: serve the page over HTTPS, or ${allowSite}`);
      error.name = "QvPrintInsecurePageError";
      return error;
    }
    if ((await queryPermission()) === "denied") {
      const error = new Error("The browser does not allow this site to reach the print service on this " +
        "computer (local network access is blocked): allow \"Local network access\" for this site in the " +
        `browser's site settings, or ${allowSite}`);
      error.name = "QvPrintPermissionError";
      return error;
    }
    return null;
  }

  const STORAGE_KEY = "qvprint.jobs";
  const TOKEN_KEY = "qvprint.token";
  const LAN_PORT = 8919;
  const POLICY_VIOLATION = 1008;   // the listener's close code for a token it does not know

  // "till.local" → "till.local:8919"; a host that names its port keeps it.
  function withLanPort(host) {
    const text = String(host).trim().replace(/^[a-z]+:\/\//i, "").replace(/\/.*$/, "");
    if (/^\[.*\]:\d+$/.test(text)) return text;
    if (/^\[.*\]$/.test(text)) return `${text}:${LAN_PORT}`;
    if (text.indexOf(":") !== text.lastIndexOf(":")) return `[${text}]:${LAN_PORT}`;   // a bare IPv6 address
    return /:\d+$/.test(text) ? text : `${text}:${LAN_PORT}`;
  }

  function storedToken() {
    try {
      return (global.localStorage && global.localStorage.getItem(TOKEN_KEY)) || null;
    } catch (noStorage) {
      return null;
    }
  }

  function namedError(name, message) {
    const error = new Error(message);
    error.name = name;
    return error;
  }

  function unreachableError(where) {
    return namedError("QvPrintUnreachableError", `Could not reach the print service at https://${where}/: if this ` +
      `device has not trusted the print machine's certificate yet, open https://${where}/ on this device and follow ` +
      "its steps; otherwise check that the print machine is on, its listener for other devices is on, and its " +
      "origin rules allow this site");
  }

  function notPairedError(where, reason) {
    return namedError("QvPrintNotPairedError", `The print service at ${where} does not accept this device` +
      `${reason ? ` (${reason})` : ""}: it is not paired or it was revoked; pair it again at https://${where}/pair`);
  }
  const KINDS = { receipt: "PrintReceipt", ticket: "PrintTicket" };
  // How long /jobs may take to answer its first request before the service counts as an older
  // one that has no such endpoint (it keeps the request as an unfinished job and never answers).
  const JOBS_PROBE_MS = 2000;
  const PROBE_ID = "qvprint.js-probe";
  // Ids a client of this page has taken from sessionStorage, so that two clients do not both
  // send a stored job again.
  const claimedIds = new Set();

  function isFinalEvent(event, confirm) {
    switch (event.state) {
    case "spooled":
      return confirm !== "printed";
    case "printed": case "failed": case "cancelled":
      return true;
    default:
      return false;
    }
  }

  function isValidId(id) {
    return typeof id === "string" && /^[\x20-\x7e]{1,128}$/.test(id);
  }

  function newId() {
    if (global.crypto && typeof global.crypto.randomUUID === "function") return global.crypto.randomUUID();
    // randomUUID needs a secure context; a plain-HTTP page on another host gets random bytes.
    const bytes = new Uint8Array(16);
    global.crypto.getRandomValues(bytes);
    return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  }

  // The jobs not yet final, by id, as kept across reloads: { id, kind, text, copies, confirm }.
  function storedJobs() {
    try {
      const text = global.sessionStorage && global.sessionStorage.getItem(STORAGE_KEY);
      const jobs = text ? JSON.parse(text) : {};
      return jobs && typeof jobs === "object" ? jobs : {};
    } catch (unreadable) {
      return {};
    }
  }

  function writeStoredJobs(jobs) {
    if (!global.sessionStorage) return;
    try {
      if (Object.keys(jobs).length === 0) global.sessionStorage.removeItem(STORAGE_KEY);
      else global.sessionStorage.setItem(STORAGE_KEY, JSON.stringify(jobs));
    } catch (full) {
      // Over the storage quota: keep the ids without their texts, so a reload can still ask.
      const ids = {};
      for (const [id, job] of Object.entries(jobs)) ids[id] = { id, kind: job.kind, confirm: job.confirm };
      try {
        global.sessionStorage.setItem(STORAGE_KEY, JSON.stringify(ids));
      } catch (stillFull) {
        // nothing more can be kept; the page still hears the events while it stays open
      }
    }
  }

  function storeJob(job) {
    const jobs = storedJobs();
    jobs[job.id] = job;
    writeStoredJobs(jobs);
  }

  function forgetJob(id) {
    const jobs = storedJobs();
    if (!(id in jobs)) return;
    delete jobs[id];
    writeStoredJobs(jobs);
  }

  // The reason a job text cannot be sent, or "".
  function textProblem(text) {
    // The service cuts jobs at these characters: one would turn into several jobs and the
    // results would no longer match their jobs.
    if (text.includes(SEPARATOR)) return "a job text cannot contain the grave accent (`)";
    // U+0000 ends the service's scan of a message: the job would get no reply at all.
    if (text.includes("\u0000")) return "a job text cannot contain the character U+0000";
    if (/[\r\n]/.test(text)) return "a job text cannot contain line breaks; join records with &";
    if (text.trim() === "") return "the job text is empty";
    return "";
  }

  class QvPrintClient {
    constructor(documentName = "PrintReceipt", options = {}) {
      // With a token (null: the one pair() kept) the client is another device's, over TLS.
      this._device = "token" in options;
      const host = options.host || "127.0.0.1";
      const port = options.port || 8918;
      const where = this._device
        ? withLanPort(options.port ? `${options.host || global.location.hostname}:${options.port}`
          : options.host || global.location.host)
        : `${host}:${port}`;
      this._where = where;
      this.token = this._device ? options.token || storedToken() : null;
      const ws = this._device ? "wss" : "ws";
      this.url = options.url || `${ws}://${where}/${documentName}`;
      this.documentName = documentName;
      this.httpBase = options.httpBase || `${this._device ? "https" : "http"}://${where}`;
      this.onerror = options.onerror || null;
      this.lastError = null;     // set when the browser keeps the page from the service
      this.reconnectDelayMs = options.reconnectDelayMs ?? 1000;
      this.onstatechange = options.onstatechange || null;
      this._waiting = [];   // jobs not yet sent
      this._sent = [];      // jobs sent, waiting for their result, in order
      this._closed = false;
      this._socket = null;
      this.jobsUrl = options.jobsUrl || `${ws}://${where}/jobs`;
      this._socketHello = false;   // the device's hello on the connection of _socket was answered
      this.onjob = options.onjob || null;
      this.jobsProbeMs = options.jobsProbeMs ?? JOBS_PROBE_MS;
      this._jobs = new Map();      // id → job with an id not yet final: { request, resolvers, rejecters }
      this._askers = new Map();    // id → [{ op, resolve, reject }] waiting for the id's next event
      this._jobsSocket = null;
      this._jobsReady = false;     // the open /jobs connection answered its first request
      this._jobsAvailable = null;  // null: not known yet; false: an older service without /jobs
      this._jobsFailures = 0;      // /jobs connections in a row that closed before answering
      this._unreachableSaid = false;
      if (this._device && !this.token) {
        this.lastError = notPairedError(where, "no device token: pair it first");
        return;
      }
      this._connect();
      this._resumeStoredJobs();
    }

    // "granted", "prompt", "denied" or "unknown" (the browser has no such permission).
    static permission() {
      return queryPermission();
    }

    permission() {
      return queryPermission();
    }

    get connected() {
      return this._socket !== null && this._socket.readyState === WebSocket.OPEN && (!this._device || this._socketHello);
    }

    // Without options: resolves with the result code of this job. With options ({ id, copies,
    // confirm, kind }): resolves with the job's final event, sent over /jobs under its id.
    print(jobText, options) {
      let text = String(jobText);
      if (text.endsWith(SEPARATOR)) text = text.slice(0, -1);
      const problem = textProblem(text);
      if (problem) return Promise.reject(new Error(problem));
      if (this._closed) return Promise.reject(new Error("the client is closed"));
      if (this.lastError) return Promise.reject(this.lastError);
      if (options !== undefined) return this._printWithId(text, options || {});
      return new Promise((resolve, reject) => {
        this._waiting.push({ text, resolve, reject });
        this._flush();
      });
    }

    // The id's latest event ({ id, state: "unknown" } for an id the service never saw).
    status(id) {
      return this._ask("status", id);
    }

    // Takes back a job that has not started: resolves with its event, "cancelled" or, for a job
    // already started, where it stands.
    cancel(id) {
      return this._ask("cancel", id);
    }

    // The ids of this client's jobs not yet final.
    get pendingIds() {
      return [...this._jobs.keys()];
    }

    // The page as the service would print it, laid out without printing: a PNG Blob with the
    // result code in blob.result and the layout's log lines in blob.log. A job the layout
    // refuses gives an empty Blob with its result code and log lines; a bad request rejects.
    async preview(jobText, options = {}) {
      let text = String(jobText);
      if (text.endsWith(SEPARATOR)) text = text.slice(0, -1);
      const dpi = options.dpi || 203;
      const url = `${this.httpBase}/render?document=${encodeURIComponent(this.documentName)}&dpi=${dpi}`;
      const headers = { "Content-Type": "text/plain;charset=utf-8" };
      if (this._device) headers.Authorization = `Bearer ${this.token}`;
      const response = await fetch(url, {
        method: "POST",
        body: text,
        headers,
        signal: options.signal,
      });
      if (response.status !== 200 && response.status !== 422)
        throw new Error(`preview refused (${response.status}): ${(await response.text()).trim()}`);
      const blob = response.status === 200 ? await response.blob() : new Blob([], { type: "image/png" });
      blob.result = response.headers.get("X-QvPrint-Result") || "";
      const log = decodeURIComponent(response.headers.get("X-QvPrint-Log") || "");
      blob.log = log === "" ? [] : log.split("\n");
      return blob;
    }

    close() {
      this._closed = true;
      const error = new Error("the client is closed");
      this._failAll(error);
      this._failJobs(error);
      if (this._socket) this._socket.close();
      if (this._jobsSocket) this._jobsSocket.close();
      // The jobs stay in sessionStorage: another client of the page may still learn how they end.
      for (const id of this._jobs.keys()) claimedIds.delete(id);
      this._jobs.clear();
    }

    _printWithId(text, options) {
      const id = options.id === undefined || options.id === null ? newId() : options.id;
      if (!isValidId(id))
        return Promise.reject(new Error("a job id is 1 to 128 printable ASCII characters"));
      const kind = options.kind || (this.documentName.toLowerCase() === "printticket" ? "ticket" : "receipt");
      if (!(kind in KINDS)) return Promise.reject(new Error('kind must be "receipt" or "ticket"'));
      const request = { op: "print", id, kind, text };
      if (options.copies !== undefined) request.copies = options.copies;
      if (options.confirm !== undefined) request.confirm = options.confirm;
      return new Promise((resolve, reject) => {
        const known = this._jobs.get(id);
        if (known) {
          // The same id again while it is under way: it prints once, both hear how it ends.
          known.resolvers.push(resolve);
          known.rejecters.push(reject);
          return;
        }
        this._jobs.set(id, { request, resolvers: [resolve], rejecters: [reject] });
        claimedIds.add(id);
        storeJob({ id, kind, text, copies: request.copies, confirm: request.confirm });
        this._sendJob(request);
      });
    }

    _ask(op, id) {
      if (!isValidId(id)) return Promise.reject(new Error("a job id is 1 to 128 printable ASCII characters"));
      if (this._closed) return Promise.reject(new Error("the client is closed"));
      if (this.lastError) return Promise.reject(this.lastError);
      if (this._jobsAvailable === false) return Promise.reject(this._noJobsError(op));
      return new Promise((resolve, reject) => {
        if (!this._askers.has(id)) this._askers.set(id, []);
        this._askers.get(id).push({ op, resolve, reject });
        if (this._jobsReady) this._jobsSocket.send(JSON.stringify({ op, id }));
        else this._connectJobs();
      });
    }

    _noJobsError(op) {
      return new Error(`the print service on this computer is older and has no /jobs: jobs cannot be asked for (${op})`);
    }

    // Jobs a page left unfinished before a reload: sent again by id (never printed twice), or
    // asked for when their text could not be kept.
    _resumeStoredJobs() {
      const stored = Object.values(storedJobs()).filter((job) => job && isValidId(job.id) && !claimedIds.has(job.id));
      if (stored.length === 0) return;
      for (const job of stored) {
        claimedIds.add(job.id);
        const request = typeof job.text === "string" && job.text !== ""
          ? { op: "print", id: job.id, kind: job.kind in KINDS ? job.kind : "receipt", text: job.text }
          : { op: "status", id: job.id };
        if (job.copies !== undefined) request.copies = job.copies;
        if (job.confirm !== undefined && request.op === "print") request.confirm = job.confirm;
        this._jobs.set(job.id, { request, confirm: job.confirm, resumed: true, resolvers: [], rejecters: [] });
      }
      this._connectJobs();
    }

    _sendJob(request) {
      if (this._jobsAvailable === false) {
        this._printOld(request);
        return;
      }
      if (this._jobsReady) this._jobsSocket.send(JSON.stringify(request));
      else this._connectJobs();
    }

    // An older service: the job goes to the old endpoint, as print(jobText) sends it, and its
    // result code becomes an event. What the old endpoint cannot do is refused, never skipped.
    _printOld(request) {
      const job = this._jobs.get(request.id);
      if (!job) return;
      const fail = (message) =>
        this._deliver({ id: request.id, state: "failed", result: "-1", message });
      if (job.resumed || request.op !== "print") {
        fail("the print service on this computer has no /jobs any more: the job was not sent again, " +
             "so as not to print it twice");
        return;
      }
      if (KINDS[request.kind].toLowerCase() !== this.documentName.toLowerCase()) {
        fail(`the print service on this computer is older and has no /jobs: a ${request.kind} job needs ` +
             `a client of ${KINDS[request.kind]}`);
        return;
      }
      if ((request.copies !== undefined && request.copies !== 1) || request.confirm === "printed") {
        fail("the print service on this computer is older and has no /jobs: it prints one copy and cannot " +
             "confirm printed");
        return;
      }
      this._waiting.push({
        text: request.text,
        resolve: (code) => this._deliver({ id: request.id, state: code === "1" ? "spooled" : "failed", result: code }),
        reject: (error) => {
          if (!this._jobs.has(request.id)) return;
          this._jobs.delete(request.id);
          claimedIds.delete(request.id);
          forgetJob(request.id);
          for (const rejectJob of job.rejecters) rejectJob(error);
        },
      });
      this._flush();
    }

    _connectJobs() {
      if (this._closed || this._jobsSocket || this._jobsAvailable === false) return;
      const socket = new WebSocket(this.jobsUrl);
      this._jobsSocket = socket;
      let opened = false;
      let probeTimer = null;
      const olderService = () => {
        // Only when the service is there: its old endpoint answers but /jobs does not.
        if (!this.connected) return false;
        this._jobsAvailable = false;
        this._jobsSocket = null;
        socket.onclose = null;
        socket.close();
        const askers = [...this._askers.entries()];
        this._askers.clear();
        for (const [, waiting] of askers) for (const asker of waiting) asker.reject(this._noJobsError(asker.op));
        for (const job of [...this._jobs.values()]) this._printOld(job.request);
        return true;
      };
      let helloAnswered = !this._device;
      const probe = () => {
        // The first request tells a service with /jobs from an older one.
        socket.send(JSON.stringify({ op: "status", id: PROBE_ID }));
        probeTimer = setTimeout(() => {
          if (this._jobsAvailable === true || !olderService()) socket.close();
        }, this.jobsProbeMs);
      };
      socket.onopen = () => {
        opened = true;
        // A device's listener reads nothing else before the hello.
        if (this._device) socket.send(JSON.stringify({ op: "hello", token: this.token }));
        else probe();
      };
      socket.onmessage = (message) => {
        let event = null;
        try {
          event = JSON.parse(String(message.data));
        } catch (notJson) {
          event = null;
        }
        if (!helloAnswered) {
          if (!event || event.op !== "hello") {
            socket.close();
            return;
          }
          helloAnswered = true;
          this._jobsAvailable = true;   // every listener for other devices has /jobs
          probe();
          return;
        }
        if (!this._jobsReady) {
          clearTimeout(probeTimer);
          if (!event || typeof event !== "object" || typeof event.state !== "string") {
            if (this._jobsAvailable === true || !olderService()) socket.close();
            return;
          }
          this._jobsAvailable = true;
          this._jobsReady = true;
          this._jobsFailures = 0;
          // Every job and question not yet answered is sent (again): by id it prints once.
          for (const job of this._jobs.values()) socket.send(JSON.stringify(job.request));
          for (const [id, waiting] of this._askers)
            for (const op of new Set(waiting.map((asker) => asker.op))) socket.send(JSON.stringify({ op, id }));
          if (event.id === PROBE_ID) return;
        }
        if (event && typeof event === "object") this._deliver(event);
      };
      socket.onclose = (closing) => {
        clearTimeout(probeTimer);
        if (this._jobsSocket !== socket) return;
        const wasReady = this._jobsReady;
        this._jobsSocket = null;
        this._jobsReady = false;
        if (this._closed) return;
        if (this._device) {
          this._deviceClosed(closing, opened);
          if (this.lastError) return;
          if (this._jobs.size === 0 && this._askers.size === 0) return;
          setTimeout(() => this._connectJobs(), this.reconnectDelayMs);
          return;
        }
        // Twice in a row, so that a service going down in the middle is not taken for an older one.
        if (!wasReady && this._jobsAvailable !== true && ++this._jobsFailures >= 2 && olderService()) return;
        if (this._jobs.size === 0 && this._askers.size === 0) return;
        if (!opened && !wasReady) {
          blockedError().then((error) => {
            if (this._closed) return;
            if (error) {
              this.lastError = error;
              this._failJobs(error);
              return;
            }
            setTimeout(() => this._connectJobs(), this.reconnectDelayMs);
          });
          return;
        }
        setTimeout(() => this._connectJobs(), this.reconnectDelayMs);
      };
    }

    _deliver(event) {
      if (typeof this.onjob === "function") {
        try {
          this.onjob(event);
        } catch (pageError) {
          setTimeout(() => { throw pageError; });
        }
      }
      if (typeof event.id !== "string") return;
      const askers = this._askers.get(event.id);
      if (askers) {
        this._askers.delete(event.id);
        for (const asker of askers) asker.resolve(event);
      }
      const job = this._jobs.get(event.id);
      if (!job) return;
      const confirm = job.request.confirm ?? job.confirm;
      // A stored job whose text could not be kept and that the service no longer knows.
      const lost = event.state === "unknown" && job.request.op === "status";
      if (!isFinalEvent(event, confirm) && !lost) return;
      this._jobs.delete(event.id);
      claimedIds.delete(event.id);
      forgetJob(event.id);
      for (const resolve of job.resolvers) resolve(event);
    }

    _failJobs(error) {
      for (const job of this._jobs.values()) for (const reject of job.rejecters) reject(error);
      for (const waiting of this._askers.values()) for (const asker of waiting) asker.reject(error);
      this._askers.clear();
      for (const [id, job] of this._jobs) if (job.rejecters.length > 0) this._jobs.delete(id);
    }

    _connect() {
      if (this._closed) return;
      const socket = new WebSocket(this.url);
      this._socket = socket;
      let opened = false;
      this._socketHello = false;
      socket.onopen = () => {
        opened = true;
        if (this._device) {
          // Nothing goes before the hello, and no job before its answer.
          socket.send(JSON.stringify({ op: "hello", token: this.token }));
          return;
        }
        this._state("open");
        this._flush();
      };
      socket.onmessage = (event) => {
        if (this._device && !this._socketHello) {
          let answer = null;
          try {
            answer = JSON.parse(String(event.data));
          } catch (notJson) {
            answer = null;
          }
          if (!answer || answer.op !== "hello") {
            socket.close();
            return;
          }
          this._socketHello = true;
          this.deviceName = answer.device;
          this._state("open");
          this._flush();
          return;
        }
        const job = this._sent.shift();
        if (job) job.resolve(String(event.data));
      };
      socket.onclose = (closing) => {
        if (this._socket !== socket) return;
        this._socket = null;
        const lost = this._sent.splice(0);
        for (const job of lost)
          job.reject(new Error("the connection closed before the result arrived"));
        this._state("closed");
        if (this._closed) return;
        if (this._device) {
          this._deviceClosed(closing, opened);
          if (!this.lastError) setTimeout(() => this._connect(), this.reconnectDelayMs);
          return;
        }
        if (opened) {
          setTimeout(() => this._connect(), this.reconnectDelayMs);
          return;
        }
        blockedError().then((error) => {
          if (this._closed) return;
          if (!error) {
            setTimeout(() => this._connect(), this.reconnectDelayMs);
            return;
          }
          // Retrying cannot help until someone changes the browser's settings.
          this.lastError = error;
          this._failAll(error);
          this._state("blocked");
          if (typeof this.onerror === "function") this.onerror(error);
        });
      };
    }

    // A device's connection closed: a token the listener refused stops the client, with every
    // job rejected; an unreachable listener is said once to onerror while the client retries.
    _deviceClosed(closing, opened) {
      if (closing && closing.code === POLICY_VIOLATION) {
        if (this.lastError) return;
        const error = notPairedError(this._where, closing.reason);
        this.lastError = error;   // from now on every job is refused with it, and nothing reconnects
        this._failAll(error);
        this._failJobs(error);
        if (this._socket) this._socket.close();
        if (this._jobsSocket) this._jobsSocket.close();
        this._state("revoked");
        if (typeof this.onerror === "function") this.onerror(error);
        return;
      }
      if (opened) {
        this._unreachableSaid = false;
        return;
      }
      if (this._unreachableSaid) return;
      this._unreachableSaid = true;
      this._state("unreachable");
      if (typeof this.onerror === "function") this.onerror(unreachableError(this._where));
    }

    _flush() {
      if (!this.connected) return;
      while (this._waiting.length > 0) {
        const job = this._waiting.shift();
        this._sent.push(job);
        this._socket.send(job.text + SEPARATOR);
      }
    }

    _failAll(error) {
      for (const job of this._waiting.splice(0).concat(this._sent.splice(0))) job.reject(error);
    }

    _state(state) {
      if (typeof this.onstatechange === "function") this.onstatechange(state);
    }
  }

  // The printers the service can print to, with their states: resolves with an array of
  // { name, aliases, default, state, stateReasons, language, jobsWaiting }.
  //   const printers = await QvPrintClient.printers();
  // Another device's: { host: "till.local:8919", token } (token null: the one pair() kept).
  QvPrintClient.printers = function (options = {}) {
    const device = "token" in options;
    const host = options.host || "127.0.0.1";
    const port = options.port || 8918;
    const where = device ? withLanPort(options.host || global.location.host) : "";
    const token = device ? options.token || storedToken() : null;
    if (device && !token) return Promise.reject(notPairedError(where, "no device token: pair it first"));
    const url = options.url || (device ? `wss://${where}/printers` : `ws://${host}:${port}/printers`);
    return new Promise((resolve, reject) => {
      const socket = new WebSocket(url);
      let answered = false;
      let helloAnswered = !device;
      let opened = false;
      socket.onopen = () => {
        opened = true;
        socket.send(device ? JSON.stringify({ op: "hello", token }) : "list");
      };
      socket.onmessage = (event) => {
        if (!helloAnswered) {
          helloAnswered = true;
          socket.send("list");
          return;
        }
        answered = true;
        socket.close();
        try {
          resolve(JSON.parse(String(event.data)));
        } catch (error) {
          reject(error);
        }
      };
      socket.onclose = (closing) => {
        if (answered) return;
        if (device && closing.code === POLICY_VIOLATION) reject(notPairedError(where, closing.reason));
        else if (device && !opened) reject(unreachableError(where));
        else reject(new Error("the service closed the connection without a printer list"));
      };
    });
  };

  // Pairs this device with the print machine at host ("till.local", port 8919 unless named) with
  // the six-digit code it shows: resolves with { token, device } and keeps the token in
  // localStorage under "qvprint.token" unless options.store is false.
  QvPrintClient.pair = async function (host, code, deviceName, options = {}) {
    const where = withLanPort(host);
    let response;
    try {
      response = await fetch(`https://${where}/pair`, {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ code: String(code).trim(), name: String(deviceName).trim() }),
        signal: options.signal,
      });
    } catch (networkError) {
      if (networkError && networkError.name === "AbortError") throw networkError;
      throw unreachableError(where);
    }
    let answer = {};
    try {
      answer = await response.json();
    } catch (notJson) {
      answer = {};
    }
    const why = (answer && answer.error) || `HTTP ${response.status}`;
    if (response.status === 200 && answer && typeof answer.token === "string") {
      if (options.store !== false && global.localStorage) global.localStorage.setItem(TOKEN_KEY, answer.token);
      return { token: answer.token, device: answer.device };
    }
    if (response.status === 403)
      throw namedError("QvPrintPairingCodeError", `The pairing code was not accepted (${why}): make a new one on ` +
        "the print machine (\"Pair a device\", or QvPrint --pair) and type it within five minutes");
    if (response.status === 429)
      throw namedError("QvPrintPairingLockedError", `Pairing is locked after too many wrong codes (${why}): ` +
        "wait a minute and try again");
    throw namedError("QvPrintPairingError", `The device was not paired (${response.status}): ${why}`);
  };

  QvPrintClient.tokenKey = TOKEN_KEY;

  global.QvPrintClient = QvPrintClient;
})(typeof window !== "undefined" ? window : globalThis);
