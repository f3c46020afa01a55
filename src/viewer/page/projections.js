// The two cameras. Both turn a point of their world into homogeneous screen coordinates [x, y, w], so that one CSS
// matrix places any flat picture. Browsers refuse local images as WebGL textures, but transform them happily.

const DEGREE = Math.PI / 180;
const clamp = (value, low, high) => (low > high ? (low + high) / 2 : Math.min(Math.max(value, low), high));
const scaled = (v, factor) => v.map((c) => c * factor);
const sum = (...vectors) => vectors.reduce((a, b) => a.map((c, i) => c + b[i]));

// A sheet is a parallelogram in the world: its top-left corner, and its edges to the right and down.
function partOf(sheet, left, top, width, height) {
    return {
        corner: sum(sheet.corner, scaled(sheet.right, left), scaled(sheet.down, top)),
        right: scaled(sheet.right, width),
        down: scaled(sheet.down, height),
    };
}

class Camera {
    resize(width, height) {
        this.width = width;
        this.height = height;
    }

    sees({ corner, right, down }) {
        const corners = [corner, sum(corner, right), sum(corner, down), sum(corner, right, down)];
        const projected = corners.map((point) => this.project(point));
        const beyondEdge = [
            ([x]) => x < 0,
            ([, y]) => y < 0,
            ([x, , w]) => x > w * this.width,
            ([, y, w]) => y > w * this.height,
            ([, , w]) => w <= 0,
        ];
        return !beyondEdge.some((beyond) => projected.every(beyond));
    }

    // Lays an element of this many pixels onto a sheet.
    place(element, sheet, width, height) {
        const column = (vector) => {
            const [x, y, w] = this.project(vector);
            return [x, y, 0, w];
        };
        const columns = [column(scaled(sheet.right, 1 / width)), column(scaled(sheet.down, 1 / height)), [0, 0, 1, 0], column(sheet.corner)];
        element.style.transform = `matrix3d(${columns.flat()})`;
    }
}

// Looks out from the middle of a cube of edge 1; x points right, y down, z at the panorama's left edge.
class SphereCamera extends Camera {
    // In the order of the preview strip.
    static faces = {
        left: { corner: [-0.5, -0.5, -0.5], right: [0, 0, 1], down: [0, 1, 0] },
        front: { corner: [-0.5, -0.5, 0.5], right: [1, 0, 0], down: [0, 1, 0] },
        right: { corner: [0.5, -0.5, 0.5], right: [0, 0, -1], down: [0, 1, 0] },
        back: { corner: [0.5, -0.5, -0.5], right: [-1, 0, 0], down: [0, 1, 0] },
        up: { corner: [-0.5, -0.5, -0.5], right: [1, 0, 0], down: [0, 0, 1] },
        down: { corner: [-0.5, 0.5, 0.5], right: [1, 0, 0], down: [0, 0, -1] },
    };

    constructor({ view, limits }) {
        super();
        Object.assign(this, { limits, faces: SphereCamera.faces, range: [view.minHfov, view.maxHfov] });
        const middle = { pan: limits.hfov / 2, tilt: (limits.top + limits.bottom) / 2, hfov: 90 };
        ({ pan: this.pan, tilt: this.tilt, hfov: this.hfov } = view.hfov > 0 ? view : middle);
    }

    static axes(yaw, pitch) {
        const [sy, cy, sp, cp] = [yaw, pitch].flatMap((angle) => [Math.sin(angle * DEGREE), Math.cos(angle * DEGREE)]);
        return { right: [cy, 0, -sy], down: [-sy * sp, cp, -cy * sp], ahead: [sy * cp, sp, cy * cp] };
    }

    get focal() {
        return this.width / 2 / Math.tan((this.hfov * DEGREE) / 2);
    }

    // The width that a face needs to look sharp.
    get sharpWidth() {
        return 2 * this.focal;
    }

    project(point) {
        const along = (axis) => axis.reduce((total, c, i) => total + c * point[i], 0);
        const w = along(this.frame.ahead);
        return [this.focal * along(this.frame.right) + (w * this.width) / 2, this.focal * along(this.frame.down) + (w * this.height) / 2, w];
    }

    drag(dx, dy) {
        this.pan -= dx / this.focal / DEGREE;
        this.tilt -= dy / this.focal / DEGREE;
    }

    zoom(factor) {
        this.hfov = (2 * Math.atan(Math.tan((this.hfov * DEGREE) / 2) / factor)) / DEGREE;
    }

    // Keeps the view on the panorama, narrowing it until it fits.
    settle() {
        this.hfov = clamp(this.hfov, ...this.range);
        while (!this.turnInside() && this.hfov > 0.1) this.hfov *= 0.995;
        this.frame = SphereCamera.axes(this.pan, this.tilt);
    }

    turnInside() {
        const { hfov, top, bottom, fullCircle } = this.limits;
        const [halfWidth, halfHeight] = [this.width / 2 / this.focal, this.height / 2 / this.focal];

        // The middle of the view's edge reaches a limit first, unless that lies across the horizon: then the corners do.
        const highestTilt = (limit) => {
            if (limit >= 89.9 && fullCircle) return 90;
            const slant = Math.hypot(1, halfHeight);
            const sine = Math.sin(limit * DEGREE) * (limit < 0 ? Math.hypot(slant, halfWidth) / slant : 1);
            return (Math.asin(clamp(sine, -1, 1)) - Math.atan(halfHeight)) / DEGREE;
        };
        const [minTilt, maxTilt] = [-highestTilt(-top), highestTilt(bottom)];
        this.tilt = clamp(this.tilt, minTilt, maxTilt);
        if (fullCircle) return minTilt <= maxTilt;

        const tilt = Math.abs(this.tilt) * DEGREE;
        const margin = Math.atan2(halfWidth, Math.cos(tilt) - halfHeight * Math.sin(tilt)) / DEGREE;
        this.pan = clamp(this.pan, margin, hfov - margin);
        return minTilt <= maxTilt && 2 * margin <= hfov;
    }

    // The place with the fractions x and y of the panorama, the directions there, and the length of a fraction.
    locate(x, y) {
        const { hfov, top, bottom, spherical } = this.limits;
        const between = (a, b) => a + (b - a) * y;
        const pitch = spherical ? between(top, bottom) : Math.atan(between(Math.tan(top * DEGREE), Math.tan(bottom * DEGREE))) / DEGREE;
        const { right, down, ahead } = SphereCamera.axes(x * hfov, pitch);
        return { point: ahead, right, down, lengthOf: (fraction) => 2 * Math.tan((Math.min(fraction * hfov, 140) * DEGREE) / 2) };
    }
}

// Looks down on a document, which lies in the plane z = 1 and is measured in pixels of its largest level.
class PlaneCamera extends Camera {
    constructor({ image }) {
        super();
        this.size = image.bitmap[0];
        this.faces = { plane: { corner: [0, 0, 1], right: [this.size.width, 0, 0], down: [0, this.size.height, 0] } };
        this.scale = 0;
        this.centre = [this.size.width / 2, this.size.height / 2];
    }

    get sharpWidth() {
        return this.size.width * this.scale;
    }

    project([x, y, z]) {
        return [(x - this.centre[0] * z) * this.scale + (z * this.width) / 2, (y - this.centre[1] * z) * this.scale + (z * this.height) / 2, z];
    }

    drag(dx, dy) {
        this.centre = sum(this.centre, scaled([dx, dy], -1 / this.scale));
    }

    zoom(factor) {
        this.scale *= factor;
    }

    settle() {
        const whole = Math.min(this.width / this.size.width, this.height / this.size.height);
        this.scale = clamp(this.scale, whole, Math.max(whole, 4));
        const inside = (centre, view, size) => clamp(centre, view / 2 / this.scale, size - view / 2 / this.scale);
        this.centre = [inside(this.centre[0], this.width, this.size.width), inside(this.centre[1], this.height, this.size.height)];
    }

    locate(x, y) {
        const { width, height } = this.size;
        return { point: [x * width, y * height, 1], right: [1, 0, 0], down: [0, 1, 0], lengthOf: (fraction) => fraction * width };
    }
}
