// An independent WebSocket client (npm ws) that sends a message over the service's cap and
// keeps sending: prints the close code it was given ("close 1009"), or how it failed.
const WebSocket = require("ws");
const [url, bytes] = [process.argv[2], Number(process.argv[3])];
const socket = new WebSocket(url);
const big = "x".repeat(bytes);
let timer = null;
socket.on("open", () => {
  socket.send(big);
  timer = setInterval(() => socket.send(big, () => {}), 2);
});
socket.on("error", () => {});
socket.on("close", (code) => {
  clearInterval(timer);
  console.log("close " + code);
  process.exit(0);
});
setTimeout(() => {
  console.log("no close within 10 s");
  process.exit(1);
}, 10000);
