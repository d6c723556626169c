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
(function (global) {
  "use strict";

  const SEPARATOR = "`";

  class QvPrintClient {
    constructor(documentName = "PrintReceipt", options = {}) {
      const host = options.host || "127.0.0.1";
      const port = options.port || 8918;
      this.url = options.url || `ws://${host}:${port}/${documentName}`;
      this.reconnectDelayMs = options.reconnectDelayMs ?? 1000;
      this.onstatechange = options.onstatechange || null;
      this._waiting = [];   // jobs not yet sent
      this._sent = [];      // jobs sent, waiting for their result, in order
      this._closed = false;
      this._socket = null;
      this._connect();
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
      return new Promise((resolve, reject) => {
        this._waiting.push({ text, resolve, reject });
        this._flush();
      });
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
      socket.onopen = () => {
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
        if (!this._closed) setTimeout(() => this._connect(), this.reconnectDelayMs);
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
