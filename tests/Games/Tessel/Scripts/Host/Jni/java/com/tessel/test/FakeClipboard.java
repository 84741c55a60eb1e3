package com.tessel.test;

/** Stands in for Android's ClipboardManager: keeps the last text it was given. */
public final class FakeClipboard {
    private volatile String text = "";

    public void setText(CharSequence text) {
        this.text = text.toString();
    }

    public String text() {
        return text;
    }
}
