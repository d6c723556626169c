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
  host?: string;
  port?: number;
  /** The whole WebSocket URL, in place of host and port. */
  url?: string;
  /** Where POST /render is asked for previews; http://host:port by default. */
  httpBase?: string;
  reconnectDelayMs?: number;
  onstatechange?: (state: "open" | "closed" | "blocked") => void;
  /** Called once when the browser keeps the page from the service, with the error jobs get. */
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

export declare class QvPrintClient {
  constructor(documentName?: "PrintReceipt" | "PrintTicket", options?: QvPrintClientOptions);
  static permission(): Promise<QvPrintPermission>;
  permission(): Promise<QvPrintPermission>;
  readonly url: string;
  readonly documentName: string;
  readonly connected: boolean;
  /** Set when the browser keeps the page from the service (name QvPrintPermissionError or QvPrintInsecurePageError). */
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
