// Types of the QvPrint client (/qvprint.js as a classic script, /qvprint.mjs as an ES module).

/** What the browser says about the site's local-network permission. */
export type QvPrintPermission = "granted" | "prompt" | "denied" | "unknown";

/** "1" printed, "-1" nothing printed, "-2" paper header rejected, "-3" items rejected. */
export type QvPrintResult = "1" | "-1" | "-2" | "-3";

/** Where a job with an id stands. */
export type QvPrintJobState =
  "queued" | "printing" | "spooled" | "printed" | "held" | "failed" | "cancelled" | "unknown";

/** An event of /jobs: the job's state, its result code on spooled/printed/failed, why on held/failed. */
export interface QvPrintJobEvent {
  /** null only for a request the service could not read an id from. */
  id: string | null;
  state: QvPrintJobState;
  result?: QvPrintResult;
  message?: string;
  /** The printer queue the job went to. */
  printer?: string;
  /** The service knew this id already and printed nothing again. */
  duplicate?: boolean;
}

/** A job with an id, printed exactly once over /jobs. */
export interface QvPrintJobOptions {
  /** 1 to 128 printable ASCII characters; crypto.randomUUID() when not given. */
  id?: string;
  /** 1 to 99. */
  copies?: number;
  /** What the promise waits for: the printer's queue took the job (default), or CUPS completed it. */
  confirm?: "spooled" | "printed";
  /** The client's own document when not given. */
  kind?: "receipt" | "ticket";
}

export interface QvPrintClientOptions {
  /** This machine's service: a host name or address (127.0.0.1). With token: the print machine, "till.local:8919" (port 8919 when not named). */
  host?: string;
  port?: number;
  /**
   * Makes the client another device's: over wss/https to host, with this device token (from
   * QvPrintClient.pair); null takes the token pair() kept in localStorage ("qvprint.token").
   */
  token?: string | null;
  /** The whole WebSocket URL, in place of host and port. */
  url?: string;
  /** Where POST /render is asked for previews; http://host:port by default. */
  httpBase?: string;
  reconnectDelayMs?: number;
  /** "revoked" and "unreachable" only for a client with a token. */
  onstatechange?: (state: "open" | "closed" | "blocked" | "revoked" | "unreachable") => void;
  /**
   * Called once when the browser keeps the page from the service, with the error jobs get. With
   * a token also: QvPrintNotPairedError (revoked; the client stops) and QvPrintUnreachableError
   * (often a certificate not trusted yet; the client keeps trying).
   */
  onerror?: (error: Error) => void;
  /** The /jobs WebSocket URL, in place of host and port. */
  jobsUrl?: string;
  /** How long /jobs may stay silent before the service counts as an older one without it (2000). */
  jobsProbeMs?: number;
  onjob?: (event: QvPrintJobEvent) => void;
}

/** A preview: the page as PNG (empty when the layout refused the job), its result code and log lines. */
export interface QvPrintPreview extends Blob {
  result: QvPrintResult | "";
  log: string[];
}

/** A printer of QvPrintClient.printers(). */
export interface QvPrintPrinter {
  name: string;
  aliases: string[];
  default: boolean;
  state: string;
  stateReasons: string[];
  language: string;
  jobsWaiting: number;
}

/** What QvPrintClient.pair resolves with. */
export interface QvPrintPairing {
  /** The device token: shown once by the print machine, which keeps only its hash. */
  token: string;
  /** The device's name as the print machine lists it. */
  device: string;
}

export interface QvPrintPairOptions {
  /** Keep the token in localStorage under "qvprint.token" (default true). */
  store?: boolean;
  signal?: AbortSignal;
}

export declare class QvPrintClient {
  /**
   * Pairs this device with the print machine at host ("till.local", port 8919 unless named) with
   * its six-digit code. Rejects with QvPrintPairingCodeError (403: wrong or used code),
   * QvPrintPairingLockedError (429: too many wrong codes), QvPrintUnreachableError (no answer,
   * a certificate not trusted yet, or this site refused by the print machine's origin rules).
   */
  static pair(host: string, code: string, deviceName: string, options?: QvPrintPairOptions): Promise<QvPrintPairing>;
  /** The localStorage key of the token pair() keeps: "qvprint.token". */
  static readonly tokenKey: string;
  /** The printers the service can print to; with token, those of the print machine at host. */
  static printers(options?: { host?: string; port?: number; url?: string; token?: string | null }): Promise<QvPrintPrinter[]>;
  constructor(documentName?: "PrintReceipt" | "PrintTicket", options?: QvPrintClientOptions);
  static permission(): Promise<QvPrintPermission>;
  permission(): Promise<QvPrintPermission>;
  readonly url: string;
  readonly documentName: string;
  /** The device token of a client of another device, else null. */
  readonly token: string | null;
  /** The device's name as the print machine answered its hello (a client with a token). */
  readonly deviceName?: string;
  readonly connected: boolean;
  /** Set when the browser keeps the page from the service (name QvPrintPermissionError or QvPrintInsecurePageError), or the print machine refused this device's token (QvPrintNotPairedError). */
  readonly lastError: Error | null;
  /** Every event of this client's jobs and of the ids it asked about, resumed jobs of an earlier page too. */
  onjob: ((event: QvPrintJobEvent) => void) | null;
  /** Ids of this client's jobs not yet final (kept in sessionStorage across reloads). */
  readonly pendingIds: string[];
  print(jobText: string): Promise<QvPrintResult>;
  /** Over /jobs: resolves with the final event (spooled, or printed when asked; failed; cancelled). */
  print(jobText: string, options: QvPrintJobOptions): Promise<QvPrintJobEvent>;
  /** The id's latest event. Rejects against an older service without /jobs. */
  status(id: string): Promise<QvPrintJobEvent>;
  /** Cancels a job not yet started; resolves with its event (cancelled, or where it stands). */
  cancel(id: string): Promise<QvPrintJobEvent>;
  preview(jobText: string, options?: { dpi?: number; signal?: AbortSignal }): Promise<QvPrintPreview>;
  close(): void;
}

export default QvPrintClient;

declare global {
  interface Window {
    QvPrintClient: typeof QvPrintClient;
  }
}
