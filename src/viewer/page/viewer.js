// Ties camera, tiles and hotspots to an element and to mouse, pen and fingers.

class Viewer {
    constructor(element, scene) {
        const add = (className) => Object.assign(element.appendChild(document.createElement("div")), { className });
        this.element = element;
        this.camera = scene.image.projection === "planar" ? new PlaneCamera(scene) : new SphereCamera(scene);
        this.tiles = new Tiles(add("layer"), scene.image, this.camera);
        const hotspotLayer = add("layer");
        this.hotspots = scene.hotspots.map((data) => new Hotspot(hotspotLayer, data, this));
        this.tooltip = add("tooltip");
        this.info = add("info");
        this.tooltip.hidden = this.info.hidden = true;

        this.listen();
        this.draw();
    }

    listen() {
        const pointers = new Map();
        let travelled = 0;
        const spread = () => {
            const [a, b] = pointers.values();
            return Math.hypot(a.x - b.x, a.y - b.y);
        };

        this.element.addEventListener("pointerdown", (event) => {
            if (event.button !== 0 || this.info.contains(event.target)) return;
            pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
            travelled = 0;
            this.dragged = false;
        });
        window.addEventListener("pointermove", (event) => {
            const last = pointers.get(event.pointerId);
            if (!last) return;
            const [dx, dy] = [event.clientX - last.x, event.clientY - last.y];
            const pinch = pointers.size === 2 && spread();
            pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });

            travelled += Math.hypot(dx, dy);
            this.dragged = travelled > 4;
            this.camera.drag(dx / pointers.size, dy / pointers.size);
            if (pinch) this.camera.zoom(spread() / pinch);
            this.invalidate();
        });
        for (const type of ["pointerup", "pointercancel"]) window.addEventListener(type, (event) => pointers.delete(event.pointerId));

        this.element.addEventListener("wheel", (event) => {
            if (this.info.contains(event.target)) return;
            event.preventDefault();
            const pixels = event.deltaY * (event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? 1 : 40);
            this.camera.zoom(Math.exp(-clamp(pixels, -300, 300) / 800));
            this.invalidate();
        }, { passive: false });
        window.addEventListener("resize", () => this.invalidate());

        // Coming back through the browser's history must undo leaveFor().
        window.addEventListener("pageshow", () => this.element.removeAttribute("style"));
    }

    invalidate() {
        this.frameRequest ||= requestAnimationFrame(() => this.draw());
    }

    draw() {
        this.frameRequest = 0;
        this.camera.resize(Math.max(this.element.clientWidth, 1), Math.max(this.element.clientHeight, 1));
        this.camera.settle();
        this.tiles.draw();
        for (const hotspot of this.hotspots) hotspot.draw(this.camera);
    }

    // Tooltips and information are the author's own HTML, which keeps its formatting and loses whatever could run.
    showTooltip(html, event) {
        this.tooltip.hidden = !html;
        if (!html) return;
        this.tooltip.replaceChildren(safeMarkup(html));
        const box = this.element.getBoundingClientRect();
        this.tooltip.style.left = `${Math.min(event.clientX - box.left + 14, box.width - this.tooltip.offsetWidth)}px`;
        this.tooltip.style.top = `${Math.min(event.clientY - box.top + 18, box.height - this.tooltip.offsetHeight)}px`;
    }

    showInfo(html) {
        this.info.replaceChildren(safeMarkup(html));
        const close = this.info.appendChild(document.createElement("button"));
        close.textContent = "×";
        close.onclick = () => {
            this.info.hidden = true;
            this.info.replaceChildren();
        };
        this.info.hidden = false;
    }

    leaveFor(address, { fade, zoom }, [x, y]) {
        if (fade) this.element.style.opacity = 0;
        for (const layer of zoom ? this.element.querySelectorAll(".layer") : []) {
            layer.style.transformOrigin = `${x}px ${y}px`;
            layer.animate({ transform: "scale(2.5)" }, { duration: 600, easing: "ease-in" });
        }
        setTimeout(() => window.location.assign(address), fade || zoom ? 500 : 0);
    }
}
