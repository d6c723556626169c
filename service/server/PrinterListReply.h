#pragma once

class QWebSocket;

// Answers one message of a /printers connection with the printers' states as one JSON array
// (PrinterStatusJson). CUPS is asked on a thread of its own, so a slow scheduler never holds
// the other connections; an answer that finds its connection gone is dropped.
void answerPrinterList(QWebSocket* socket);
