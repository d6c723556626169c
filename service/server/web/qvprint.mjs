// QvPrint client as an ES module: import { QvPrintClient } from "http://127.0.0.1:8918/qvprint.mjs";
// (another device's web app serves its own copy and pairs with QvPrintClient.pair).
// The classic script does the work; as a module it runs once and leaves the class on globalThis.
import "./qvprint.js";

export const QvPrintClient = globalThis.QvPrintClient;
export default QvPrintClient;
