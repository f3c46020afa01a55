// The HTML of tooltips and information boxes comes with the project, from whoever made it, and the page is published
// to visitors. It is parsed by the browser into a document that runs nothing and loads nothing, and what the allow-list
// names is copied from there, element by element: scripts, event handlers, frames and addresses that run code or carry
// content of their own never reach the page. Nothing is written back as text, so the browser cannot read it otherwise
// the second time.

const ALLOWED_SCHEMES = new Set(["http:", "https:", "mailto:"]);

// An address without a scheme lies beside the page and is resolved against this base only to be judged.
const JUDGING_BASE = "https://page.invalid/";

/** The address if a visitor may follow it or load from it: http, https, mailto, or relative to the page. */
function safeAddress(address) {
    if (typeof address !== "string") return null;
    try {
        // The parser of navigation itself, which skips blanks, tabs and line breaks as a click would.
        return ALLOWED_SCHEMES.has(new URL(address, JUDGING_BASE).protocol) ? address : null;
    } catch {
        return null;
    }
}

const GLOBAL_ATTRIBUTES = ["title", "lang", "dir", "align", "style"];
const ELEMENT_ATTRIBUTES = {
    a: ["href", "target"],
    img: ["src", "alt", "width", "height"],
    font: ["color", "face", "size"],
    table: ["border", "cellpadding", "cellspacing", "width"],
    td: ["colspan", "rowspan", "width", "valign"],
    th: ["colspan", "rowspan", "width", "valign"],
    ol: ["start", "type"],
    ul: ["type"],
    li: ["value"],
};
const ELEMENTS = new Set([
    ...Object.keys(ELEMENT_ATTRIBUTES),
    ..."b strong i em u s strike del ins mark small big sub sup br hr p div span center h1 h2 h3 h4 h5 h6 dl dt dd".split(" "),
    ..."blockquote pre code kbd samp var q cite abbr tt caption thead tbody tfoot tr figure figcaption wbr".split(" "),
]);
// Gone with all they hold: code, styles for the whole page, other documents, forms and foreign markup.
const DROPPED_WHOLE = new Set(
    "script style template noscript noembed noframes iframe frame frameset object embed applet svg math form textarea select button input title head".split(" "),
);

const STYLE_PROPERTIES = new Set([
    ..."color background-color opacity font font-family font-size font-style font-weight font-variant line-height".split(" "),
    ..."letter-spacing word-spacing white-space text-align text-decoration text-indent text-transform vertical-align".split(" "),
    ..."margin margin-top margin-right margin-bottom margin-left padding padding-top padding-right padding-bottom padding-left".split(" "),
    ..."border border-top border-right border-bottom border-left border-width border-style border-color border-radius".split(" "),
    ..."border-collapse border-spacing width height max-width max-height min-width min-height".split(" "),
]);

/** The declarations of a style attribute that only shape text, as the browser writes them: nothing loaded or run. */
function safeStyle(text) {
    const parsed = document.createElement("span").style;
    parsed.cssText = text;
    const kept = [];
    for (const property of parsed) {
        const value = parsed.getPropertyValue(property);
        if (STYLE_PROPERTIES.has(property) && !/url\s*\(|expression\s*\(|image-set|\\/i.test(value)) kept.push(`${property}: ${value};`);
    }
    return kept.join(" ");
}

function safeAttribute(name, value) {
    if (name === "href" || name === "src") return safeAddress(value);
    if (name === "style") return safeStyle(value) || null;
    return value;
}

function copyElement(source) {
    const copy = document.createElement(source.localName);
    for (const name of [...GLOBAL_ATTRIBUTES, ...(ELEMENT_ATTRIBUTES[copy.localName] ?? [])]) {
        const value = source.getAttribute(name);
        const safe = value === null ? null : safeAttribute(name, value);
        if (safe !== null) copy.setAttribute(name, safe);
    }
    return copy;
}

function copyChildren(source, into) {
    for (const node of source.childNodes) {
        if (node.nodeType === Node.TEXT_NODE) {
            into.append(node.data);
            continue;
        }
        if (node.nodeType !== Node.ELEMENT_NODE) continue;
        const html = node.namespaceURI === "http://www.w3.org/1999/xhtml";
        if (!html || DROPPED_WHOLE.has(node.localName)) continue;
        // Elements that are not allowed give up their place to what they hold.
        const copy = ELEMENTS.has(node.localName) ? into.appendChild(copyElement(node)) : into;
        copyChildren(node, copy);
    }
}

/** The formatting of `html` as nodes of this page, without anything that could run or load from elsewhere. */
function safeMarkup(html) {
    const fragment = document.createDocumentFragment();
    copyChildren(new DOMParser().parseFromString(String(html), "text/html").body, fragment);
    return fragment;
}
