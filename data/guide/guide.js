// The guide's one script: a step's button shows its step, or hides it again. Nothing else
// on the page needs a script.
document.addEventListener("click", (event) => {
  const button = event.target.closest("button[aria-controls]");
  if (!button) return;
  const step = document.getElementById(button.getAttribute("aria-controls"));
  if (!step) return;
  const open = button.getAttribute("aria-expanded") !== "true";
  button.setAttribute("aria-expanded", String(open));
  step.hidden = !open;
});
