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

  class QvPrintClient {
    constructor(documentName = "PrintReceipt", options = {}) {
      const host = options.host || "127.0.0.1";
      const port = options.port || 8918;
      this.url = options.url || `ws://${host}:${port}/${documentName}`;
      this.documentName = documentName;
      this.httpBase = options.httpBase || `http://${host}:${port}`;
      this.onerror = options.onerror || null;
      this.lastError = null;     // set when the browser keeps the page from the service
      this.reconnectDelayMs = options.reconnectDelayMs ?? 1000;
      this.onstatechange = options.onstatechange || null;
      this._waiting = [];   // jobs not yet sent
      this._sent = [];      // jobs sent, waiting for their result, in order
      this._closed = false;
      this._socket = null;
      this._connect();
    }

    // "granted", "prompt", "denied" or "unknown" (the browser has no such permission).
    static permission() {
      return queryPermission();
    }

    permission() {
      return queryPermission();
    }

    get connected() {
      return this._socket !== null && this._socket.readyState === WebSocket.OPEN;
    }

    // Resolves with the result code of this job.
    print(jobText) {
      let text = String(jobText);
      if (text.endsWith(SEPARATOR)) text = text.slice(0, -1);
      // The service cuts jobs at these characters: one would turn into several jobs and the
      // results would no longer match their jobs.
      if (text.includes(SEPARATOR))
        return Promise.reject(new Error("a job text cannot contain the grave accent (`)"));
      // U+0000 ends the service's scan of a message: the job would get no reply at all.
      if (text.includes("\u0000"))
        return Promise.reject(new Error("a job text cannot contain the character U+0000"));
      if (/[\r\n]/.test(text))
        return Promise.reject(new Error("a job text cannot contain line breaks; join records with &"));
      if (text.trim() === "")
        return Promise.reject(new Error("the job text is empty"));
      if (this._closed) return Promise.reject(new Error("the client is closed"));
      if (this.lastError) return Promise.reject(this.lastError);
      return new Promise((resolve, reject) => {
        this._waiting.push({ text, resolve, reject });
        this._flush();
      });
    }

    // The page as the service would print it, laid out without printing: a PNG Blob with the
    // result code in blob.result and the layout's log lines in blob.log. A job the layout
    // refuses gives an empty Blob with its result code and log lines; a bad request rejects.
    async preview(jobText, options = {}) {
      let text = String(jobText);
      if (text.endsWith(SEPARATOR)) text = text.slice(0, -1);
      const dpi = options.dpi || 203;
      const url = `${this.httpBase}/render?document=${encodeURIComponent(this.documentName)}&dpi=${dpi}`;
      const response = await fetch(url, {
        method: "POST",
        body: text,
        headers: { "Content-Type": "text/plain;charset=utf-8" },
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
      this._failAll(new Error("the client is closed"));
      if (this._socket) this._socket.close();
    }

    _connect() {
      if (this._closed) return;
      const socket = new WebSocket(this.url);
      this._socket = socket;
      let opened = false;
      socket.onopen = () => {
        opened = true;
        this._state("open");
        this._flush();
      };
      socket.onmessage = (event) => {
        const job = this._sent.shift();
        if (job) job.resolve(String(event.data));
      };
      socket.onclose = () => {
        if (this._socket !== socket) return;
        this._socket = null;
        const lost = this._sent.splice(0);
        for (const job of lost)
          job.reject(new Error("the connection closed before the result arrived"));
        this._state("closed");
        if (this._closed) return;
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
  QvPrintClient.printers = function (options = {}) {
    const host = options.host || "127.0.0.1";
    const port = options.port || 8918;
    const url = options.url || `ws://${host}:${port}/printers`;
    return new Promise((resolve, reject) => {
      const socket = new WebSocket(url);
      let answered = false;
      socket.onopen = () => socket.send("list");
      socket.onmessage = (event) => {
        answered = true;
        socket.close();
        try {
          resolve(JSON.parse(String(event.data)));
        } catch (error) {
          reject(error);
        }
      };
      socket.onclose = () => {
        if (!answered) reject(new Error("the service closed the connection without a printer list"));
      };
    });
  };

  global.QvPrintClient = QvPrintClient;
})(typeof window !== "undefined" ? window : globalThis);
