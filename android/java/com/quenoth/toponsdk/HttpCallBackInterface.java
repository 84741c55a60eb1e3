package com.quenoth.toponsdk;

/**
 * What the host calls when a server post it made for the game has ended: exactly one of the
 * two methods, on any thread.
 */
public interface HttpCallBackInterface {
    void onSuccess(String result);

    void onFailure(int statusCode, String errorMessage);
}
