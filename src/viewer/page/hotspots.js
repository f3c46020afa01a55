// A symbol that floats over the panorama at its own size, or lies embedded in it.

class Hotspot {
    constructor(layer, data, viewer) {
        Object.assign(this, { data, viewer, place: viewer.camera.locate(data.x, data.y) });
        const element = (this.element = layer.appendChild(document.createElement("div")));
        element.className = "hotspot";
        element.classList.toggle("active", data.info !== undefined || Boolean(safeAddress(data.link?.url)));
        element.style.setProperty("--opacity", data.opacity);
        element.style.setProperty("--hover-opacity", data.hoverOpacity);
        element.onpointermove = (event) => viewer.showTooltip(data.tooltip, event);
        element.onpointerleave = () => viewer.showTooltip("");
        element.onclick = () => viewer.dragged || this.activate();

        const picture = new Image();
        picture.onload = () => this.show(picture);
        picture.src = addressOf(data.src);
    }

    setSize({ width, height }) {
        this.size = { width, height };
        Object.assign(this.element.style, { width: `${width}px`, height: `${height}px` });
        this.viewer.invalidate();
    }

    show(picture) {
        this.element.style.backgroundImage = `url("${picture.src}")`;
        this.setSize(this.data.sprite ?? picture);
        if (this.data.sprite) this.animate(this.data.sprite, Math.floor(picture.width / this.data.sprite.width));
    }

    animate({ width, height, frames, first, loops, duration, delay, onHover }, columns) {
        const positionOf = (step) => {
            const frame = (first + step) % frames;
            return `${-(frame % columns) * width}px ${-Math.floor(frame / columns) * height}px`;
        };
        this.element.style.backgroundPosition = positionOf(0);
        const steps = Array.from({ length: frames + 1 }, (_, step) => ({ backgroundPosition: positionOf(step), easing: "step-end" }));
        // The delay and the number of loops hold only for a symbol that plays by itself.
        const timing = {
            duration: Math.max(duration, 0) * 1000,
            delay: onHover ? 0 : delay * 1000,
            iterations: onHover || loops <= 0 ? Infinity : loops,
        };
        const animation = this.element.animate(steps, timing);
        if (!onHover) return;
        animation.cancel();
        this.element.addEventListener("pointerenter", () => animation.play());
        this.element.addEventListener("pointerleave", () => animation.cancel());
    }

    draw(camera) {
        if (!this.size) return;
        const { width, height } = this.size;
        const [anchorX, anchorY] = [width, height].map((side, i) => (this.data.anchor?.[i] >= 0 ? this.data.anchor[i] : side / 2));
        const [x, y, w] = camera.project(this.place.point);
        this.screen = [x / w, y / w];
        if (!this.data.embedded) {
            this.element.hidden = w <= 0;
            this.element.style.transform = `translate(${x / w - anchorX}px, ${y / w - anchorY}px)`;
            return;
        }

        const { point, right, down, lengthOf } = this.place;
        const pixel = lengthOf(this.data.embedded.size) / width;
        const [sin, cos] = [Math.sin, Math.cos].map((f) => pixel * f(this.data.embedded.rotation * DEGREE));
        const onePixel = { corner: point, right: sum(scaled(right, cos), scaled(down, sin)), down: sum(scaled(right, -sin), scaled(down, cos)) };
        const sheet = partOf(onePixel, -anchorX, -anchorY, width, height);
        this.element.hidden = !camera.sees(sheet);
        camera.place(this.element, sheet, width, height);
    }

    // A link that would run code in the page, or show a document carried in its address, leads nowhere.
    activate() {
        const { info, link } = this.data;
        const address = safeAddress(link?.url);
        if (info !== undefined) this.viewer.showInfo(info);
        else if (address && link.target === "myself") this.viewer.leaveFor(address.replace(/\.json$/i, ".html"), link, this.screen);
        else if (address) window.open(address, link.target || "_self");
    }
}
