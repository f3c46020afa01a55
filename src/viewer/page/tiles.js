// Shows the preview, and over it the visible tiles of the level that suits the zoom.

const addressOf = (path) => path.split("/").map(encodeURIComponent).join("/");

// Only the end of a pattern holds placeholders; a percent sign before that belongs to the name.
function tileAddress(pattern, row, column) {
    const number = (index, zeros) => String(index + 1).padStart(zeros.length + 1, "0");
    return addressOf(pattern.replace(/_%(0*)y_%(0*)x\.jpg$/, (_, y, x) => `_${number(row, y)}_${number(column, x)}.jpg`));
}

// Neighbours overlap by half a pixel, or their smoothed edges would let the background through.
function withOverlap(sheet, width, height) {
    return partOf(sheet, -0.5 / width, -0.5 / height, 1 + 1 / width, 1 + 1 / height);
}

class Tiles {
    constructor(layer, image, camera) {
        Object.assign(this, { layer, camera, levels: image.bitmap, shown: new Map(), missing: new Set() });

        const faces = Object.values(camera.faces);
        const side = 200;
        this.previews = faces.map((face, index) => {
            const element = layer.appendChild(document.createElement("div"));
            element.style.width = element.style.height = `${side}px`;
            element.style.background = `url("${addressOf(image.preview.src)}") ${-index * side}px 0 / ${faces.length * side}px ${side}px`;
            return { element, sheet: faces.length > 1 ? withOverlap(face, side, side) : face, width: side, height: side };
        });
    }

    draw() {
        const needed = 0.9 * this.camera.sharpWidth * window.devicePixelRatio;
        const wanted = Math.max(this.levels.findLastIndex((level) => level.width >= needed), 0);
        for (const [name, face] of Object.entries(this.camera.faces)) {
            if (this.camera.sees(face)) this.request(wanted, name, face);
        }

        // Coarser tiles stay as a backdrop while the finer ones load.
        for (const [address, tile] of this.shown) {
            if (tile.level < wanted || !this.camera.sees(tile.sheet)) {
                tile.element.remove();
                this.shown.delete(address);
            }
        }
        for (const { element, sheet, width, height } of [...this.previews, ...this.shown.values()]) {
            element.hidden = !this.camera.sees(sheet);
            this.camera.place(element, sheet, width, height);
        }
    }

    request(level, name, face) {
        const { width: faceWidth, height: faceHeight, tilesize } = this.levels[level];
        const pattern = (this.levels[level][name] ?? this.levels[level]).src;
        for (let y = 0; y < faceHeight; y += tilesize) {
            for (let x = 0; x < faceWidth; x += tilesize) {
                const [width, height] = [Math.min(tilesize, faceWidth - x), Math.min(tilesize, faceHeight - y)];
                const sheet = withOverlap(partOf(face, x / faceWidth, y / faceHeight, width / faceWidth, height / faceHeight), width, height);
                if (this.camera.sees(sheet)) this.load(tileAddress(pattern, y / tilesize, x / tilesize), { level, sheet, width, height });
            }
        }
    }

    load(address, tile) {
        if (this.shown.has(address) || this.missing.has(address)) return;
        const element = new Image(tile.width, tile.height);
        element.style.cssText = `z-index: ${this.levels.length - tile.level}; visibility: hidden`;
        element.onload = () => (element.style.visibility = "visible");
        element.onerror = () => this.missing.add(address); // a partial panorama has no tiles where it has no picture
        element.src = address;
        this.shown.set(address, { ...tile, element: this.layer.appendChild(element) });
    }
}
