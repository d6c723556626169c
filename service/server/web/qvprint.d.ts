// Types of the QvPrint client (/qvprint.js as a classic script, /qvprint.mjs as an ES module).

/** What the browser says about the site's local-network permission. */
export type QvPrintPermission = "granted" | "prompt" | "denied" | "unknown";

/** "1" printed, "-1" nothing printed, "-2" paper header rejected, "-3" items rejected. */
export type QvPrintResult = "1" | "-1" | "-2" | "-3";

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
  print(jobText: string): Promise<QvPrintResult>;
  preview(jobText: string, options?: { dpi?: number; signal?: AbortSignal }): Promise<QvPrintPreview>;
  close(): void;
}

export default QvPrintClient;

declare global {
  interface Window {
    QvPrintClient: typeof QvPrintClient;
  }
}
