// Shows the scene that comes before this in the page's script, at the size that the export chose.

for (const [side, length] of Object.entries(scene.window)) document.documentElement.style.setProperty(`--${side}`, length);
const viewer = new Viewer(document.getElementById("viewer"), scene);
