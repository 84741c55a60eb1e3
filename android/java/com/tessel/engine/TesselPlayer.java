package com.tessel.engine;

/**
 * The engine's side of the host activity. The activity stores itself in {@link #currentActivity}
 * before the game starts; the game calls the activity's methods by name and reaches its
 * "clipboard" service through it. The activity answers the game's ad requests with
 * {@link #sendMessage}.
 */
public final class TesselPlayer {
    /** The host activity, an android.app.Activity on a phone. */
    public static volatile Object currentActivity;

    private TesselPlayer() {}

    /**
     * Hands a message to the screen object named receiver, whose handler for method runs with
     * text on the game's frame loop. Safe from any thread; a receiver or method the game does
     * not know is dropped there.
     */
    public static native void sendMessage(String receiver, String method, String text);
}
