package com.tessel.engine;

import com.quenoth.toponsdk.HttpCallBackInterface;

/**
 * The game's callback of one server post. It stands for a native callback by its handle and
 * forwards the one call the host makes; the game lets go of the native callback then, so a
 * second call reaches nothing and is only logged.
 */
public final class HttpCallBackProxy implements HttpCallBackInterface {
    private final long handle;

    private HttpCallBackProxy(long handle) {
        this.handle = handle;
    }

    @Override
    public void onSuccess(String result) {
        deliverSuccess(handle, result);
    }

    @Override
    public void onFailure(int statusCode, String errorMessage) {
        deliverFailure(handle, statusCode, errorMessage);
    }

    private static native void deliverSuccess(long handle, String result);

    private static native void deliverFailure(long handle, int statusCode, String errorMessage);
}
