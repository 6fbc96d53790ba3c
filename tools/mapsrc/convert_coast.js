#!/usr/bin/env node
// Turns the Natural Earth country outlines (TopoJSON from the world-atlas package) into the
// coastline of the map frame: tools/mapsrc/coast.txt, polygons in 640 x 475 coordinates.
// Usage: node convert_coast.js path/to/countries-10m.json > coast.txt
'use strict';
const fs = require('fs');

const Width = 640, Height = 475, Margin = 4;
const MinAreaKm2 = 50;      // smaller islets vanish at this scale
const Tolerance = 0.2;      // simplification, in map pixels

// The period's country: no far-north island, no southern island chains, no far Izu islands.
function keepIsland(lon, lat) {
    if (lat > 41.6 || lat < 30.9) return false;
    if (lon > 139 && lat < 34.5) return false;
    return true;
}

const topo = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const [sx, sy] = topo.transform.scale, [tx, ty] = topo.transform.translate;
const country = topo.objects.countries.geometries.find(g => g.properties.name === 'Japan');

function decodeArc(i) {
    let x = 0, y = 0;
    const pts = topo.arcs[i < 0 ? ~i : i].map(d => { x += d[0]; y += d[1]; return [x * sx + tx, y * sy + ty]; });
    return i < 0 ? pts.reverse() : pts;
}
function decodeRing(arcs) {
    const pts = [];
    for (const a of arcs) { const p = decodeArc(a); pts.push(...(pts.length ? p.slice(1) : p)); }
    if (pts.length > 1) pts.pop();  // closing point repeats the first
    return pts;
}
function signedArea(r) {
    let a = 0;
    for (let i = 0; i < r.length; i++) { const p = r[i], q = r[(i + 1) % r.length]; a += p[0] * q[1] - q[0] * p[1]; }
    return a / 2;
}
function mean(r, k) { return r.reduce((s, p) => s + p[k], 0) / r.length; }

const polygons = [];
for (const poly of country.arcs) {
    const rings = poly.map(decodeRing);
    const lon = mean(rings[0], 0), lat = mean(rings[0], 1);
    const km2 = Math.abs(signedArea(rings[0])) * 111.2 * 111.2 * Math.cos(lat * Math.PI / 180);
    if (km2 >= MinAreaKm2 && keepIsland(lon, lat)) polygons.push({ rings, km2 });
}
polygons.sort((a, b) => b.km2 - a.km2);

// Equirectangular at the middle latitude, turned so the arc of islands fills the wide frame.
const Lat0 = 36, Lon0 = 136, Cos0 = Math.cos(Lat0 * Math.PI / 180);
function planar(p, turn) {
    const x = (p[0] - Lon0) * Cos0, y = -(p[1] - Lat0);
    const c = Math.cos(turn), s = Math.sin(turn);
    return [x * c - y * s, x * s + y * c];
}
function frameFor(turn) {
    let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
    for (const poly of polygons) for (const p of poly.rings[0]) {
        const [x, y] = planar(p, turn);
        x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
    }
    const scale = Math.min((Width - 2 * Margin) / (x1 - x0), (Height - 2 * Margin) / (y1 - y0));
    return { turn, scale, ox: (Width - scale * (x1 + x0)) / 2, oy: (Height - scale * (y1 + y0)) / 2 };
}
let frame = frameFor(0);
for (let deg = -20; deg <= 20; deg += 0.5) {
    const f = frameFor(deg * Math.PI / 180);
    if (f.scale > frame.scale) frame = f;
}
function project(p) {
    const [x, y] = planar(p, frame.turn);
    return [frame.ox + frame.scale * x, frame.oy + frame.scale * y];
}

// Douglas-Peucker on a closed ring, anchored at its first point and the point farthest from it.
function simplify(r) {
    const keep = new Uint8Array(r.length);
    function dp(a, b) {  // b may wrap past the end
        const n = r.length, P = r[a % n], Q = r[b % n];
        const dx = Q[0] - P[0], dy = Q[1] - P[1], len = Math.hypot(dx, dy) || 1;
        let best = -1, far = 0;
        for (let i = a + 1; i < b; i++) {
            const R = r[i % n], d = Math.abs((R[0] - P[0]) * dy - (R[1] - P[1]) * dx) / len;
            if (d > far) { far = d; best = i; }
        }
        if (far > Tolerance) { keep[best % n] = 1; dp(a, best); dp(best, b); }
    }
    let opposite = 0, far = -1;
    r.forEach((p, i) => { const d = Math.hypot(p[0] - r[0][0], p[1] - r[0][1]); if (d > far) { far = d; opposite = i; } });
    keep[0] = keep[opposite] = 1;
    dp(0, opposite); dp(opposite, r.length);
    return r.filter((_, i) => keep[i]);
}

const lines = [
    '# Coastline of the map frame (640 x 475), from Natural Earth 1:10m admin-0 outlines (public domain)',
    '# via the world-atlas package (ISC). Made by convert_coast.js; do not edit by hand.',
    `# projection: equirectangular about ${Lat0}N ${Lon0}E, turned ${(frame.turn * 180 / Math.PI).toFixed(1)} deg,` +
        ` ${frame.scale.toFixed(3)} px per degree, origin ${frame.ox.toFixed(3)} ${frame.oy.toFixed(3)}`,
    '# A "polygon" block is an outer ring; "hole" blocks that follow it cut it.',
];
for (const poly of polygons) {
    poly.rings.forEach((ring, i) => {
        const pts = simplify(ring.map(project));
        if (i > 0 && pts.length < 3) return;
        lines.push(i === 0 ? `polygon ${Math.round(poly.km2)} km2` : 'hole');
        for (const [x, y] of pts) lines.push(`${x.toFixed(2)} ${y.toFixed(2)}`);
    });
}
process.stdout.write(lines.join('\n') + '\n');
