/*
 * Plays animation queues and sounds against simulated time and compares the notes of their
 * callbacks. In the sequencer tests an item notes its name when it begins and the name with a
 * slash when it finishes; "start" and "stop" frame a whole run of the queue. The audio tests
 * report a sound as ended or refused, and read the levels and voices from the engine and the fake
 * device. Times are chosen a little before or after a change, so that one frame more or less does
 * not matter.
 */
#include "engine/tween/Tweens.h"
#include "framework/FrameworkTest.h"
#include "framework/animation/AnimationSequencer.h"
#include "framework/audio/AudioService.h"

namespace tarnwick::code {

namespace {

struct Sequencer : FrameworkTest {
    Sequencer() {
        Start(R"({"children": [{"name": "Queue", "components": {"AnimationSequencer": {}}}]})");
        // A frame is then one fixed step.
        engine->TargetFrameRate = 50;
        RunFrames();
        sequencer = AnimationSequencer::Instance();
        sequencer->OnAnimationStart.Subscribe(&listener, Note("start"));
        sequencer->OnAnimationStop.Subscribe(&listener, Note("stop"));
        // The items run on an object apart from the queue's own, so a test can destroy their host
        // and leave the sequencer working.
        host = scene->CreateChild("Host")->AddComponent<engine::Component>();
    }

    ScriptAnimationProvider Script(const std::string& name, float seconds) {
        return {Note(name), seconds, host, name, Note("/" + name)};
    }

    // The tween provider takes its arguments in another order than the script one: first the tween
    // and the name, then the two callbacks.
    TweenAnimationProvider Tweened(const std::string& name, const engine::Tween& tween) {
        return {tween, name, Note(name), Note("/" + name)};
    }

    // Makes a new one-second tween on every call, so items never share one.
    engine::Tween Grow() const { return engine::tween::Scale(host->Object(), 2, 1); }

    core::Handle<AnimationSequencer> sequencer;
    core::Handle<engine::Component> host;
};

TEST_F(Sequencer, ItemsPlayOneAfterAnother) {
    sequencer->EnqueueAnimation(Script("wait", 1));
    sequencer->EnqueueAnimation(Tweened("grow", Grow()));
    auto last = Script("now", 0);
    // Added to the finish note already there, and run after it. It has to be added before the item
    // is queued.
    last.AddFinishAction(Note("more"));
    sequencer->EnqueueAnimation(last);

    // Stops at 0.9, 1.9 and 2.9 seconds. The wait ends at 1 and the tween at 2 or just after, so
    // every stop falls between two changes.
    RunSeconds(0.9F);
    EXPECT_EQ(TakeHeard(), "start wait");
    RunSeconds(1);
    EXPECT_EQ(TakeHeard(), "/wait grow");
    EXPECT_FALSE(sequencer->NoMoreAnimations());
    RunSeconds(1);
    EXPECT_EQ(TakeHeard(), "/grow now /now more stop");
    EXPECT_TRUE(sequencer->NoMoreAnimations());
}

TEST_F(Sequencer, AQuietItemRaisesOnlyTheStop) {
    auto quiet = Script("a", 0);
    quiet.SkipStartNotification = true;
    sequencer->EnqueueAnimation(quiet);
    RunFrames(4);
    EXPECT_EQ(heard, "a /a stop");
}

TEST_F(Sequencer, DiscardingTheQueueStillEndsWithTheStop) {
    // Each case gives the seconds to run before discarding and the notes expected by the end. An
    // item that is playing runs to its finish and just the waiting ones are dropped. Items that
    // never began still bring a start and a stop, while an empty queue stays silent.
    const std::map<std::string, std::pair<float, std::string>> cases = {
        {"nothing", {0, ""}},
        {"two waiting", {0, "start stop"}},
        {"one playing, one waiting", {0.1F, "start first /first stop"}}};
    for (const auto& [queue, discarded] : cases) {
        const auto& [after, heardByTheEnd] = discarded;
        if (queue != "nothing") {
            sequencer->EnqueueAnimation(Script("first", 0.5F));
            sequencer->EnqueueAnimation(Script("second", 0));
        }
        RunSeconds(after);
        sequencer->DiscardQueuedAnimations();
        RunSeconds(1);
        EXPECT_EQ(TakeHeard(), heardByTheEnd) << queue;
        EXPECT_TRUE(sequencer->NoMoreAnimations()) << queue;
    }
}

TEST_F(Sequencer, AnItemPlayedDirectlyNeedNotBeKept) {
    // Both items are temporaries, gone at the end of their statement, so Play has to keep whatever
    // the callbacks need later.
    Tweened("grow", Grow()).Play();
    Script("wait", 0.5F).Play();
    RunSeconds(1.1F);
    EXPECT_EQ(heard, "grow wait /wait /grow");
}

TEST_F(Sequencer, ItemsWhoseHostEndsCountAsFinishedAndRunNothingMore) {
    sequencer->EnqueueAnimation(Script("playing", 1));
    sequencer->EnqueueAnimation(Script("queued", 0));
    sequencer->EnqueueAnimation(Tweened("grow", Grow()));
    // An item made without a host is allowed. Its nine seconds are not waited for, as nothing is
    // there to run them: both notes come within the half second below.
    sequencer->EnqueueAnimation(ScriptAnimationProvider(Note("hostless"), 9, nullptr, "", Note("/hostless")));
    RunSeconds(0.5F);
    host->Object().Destroy();
    RunSeconds(0.5F);
    // The playing item's finish is not called, and the queued script and the tween do not even
    // begin. The queue still moves on to the item without a host.
    EXPECT_EQ(heard, "start playing hostless /hostless stop");
}

TEST_F(Sequencer, AWaitHoldsTheQueueUntilItsConditionHoldsAndEndsWithItsHost) {
    bool open = true;
    // A condition that holds from the beginning does not block the queue.
    sequencer->EnqueueAnimation(WaitAnimationProvider([&] { return open; }, host, "already open"));
    sequencer->EnqueueAnimation(Script("first", 0));
    RunSeconds(0.2F);
    EXPECT_EQ(TakeHeard(), "start first /first stop");

    open = false;
    sequencer->EnqueueAnimation(WaitAnimationProvider([&] { return open; }, host, "gate"));
    sequencer->EnqueueAnimation(Script("second", 0));
    RunSeconds(1);
    // The start is heard although the gate is shut: waiting counts as playing.
    EXPECT_EQ(TakeHeard(), "start");
    open = true;
    RunSeconds(0.2F);
    EXPECT_EQ(TakeHeard(), "second /second stop");

    open = false;
    sequencer->EnqueueAnimation(WaitAnimationProvider([&] { return open; }, host, "never"));
    sequencer->EnqueueAnimation(ScriptAnimationProvider(Note("hostless"), 0, nullptr, "", Note("/hostless")));
    RunSeconds(0.2F);
    // The condition never comes true here; the end of the host is what releases the queue.
    host->Object().Destroy();
    RunSeconds(0.2F);
    EXPECT_EQ(TakeHeard(), "start hostless /hostless stop");
}

TEST_F(Sequencer, KilledAndThrowingItemsDoNotStopTheQueue) {
    // Kept so that the queued tween can be killed from outside. A killed tween frees the queue
    // without its finish note.
    const engine::Tween killed = Grow();
    const auto fail = [] { throw core::Error("broken"); };
    sequencer->EnqueueAnimation(Tweened("killed", killed));
    // The nine seconds are dropped when the action throws, or the stop would not come within the
    // two seconds below.
    sequencer->EnqueueAnimation(ScriptAnimationProvider(fail, 9, host, "action"));
    sequencer->EnqueueAnimation(ScriptAnimationProvider({}, 0.1F, host, "finish", fail));
    sequencer->EnqueueAnimation(TweenAnimationProvider(Grow(), "start", fail));
    sequencer->EnqueueAnimation(TweenAnimationProvider(Grow(), "finish", {}, fail));
    RunSeconds(0.2F);
    killed.Kill();
    RunSeconds(2);
    EXPECT_EQ(heard, "start killed stop");
    // One error for each of the four throwing items; the killed one is no error.
    EXPECT_EQ(TakeErrors().size(), 4U);
}

struct Audio : FrameworkTest {
    // The scene has to run before the players can be created, so the service is built last. Equal
    // bounds for volume and pitch take chance out of the draws.
    Audio() {
        Start();
        soundGroup.AssetName = "Sounds";
        musicGroup.AssetName = "Music";
        settings.SoundsMixerGroup = &soundGroup;
        settings.MusicMixerGroup = &musicGroup;
        settings.SoundsLimit = 2;
        settings.LoopSoundsLimit = 1;
        sound.Clips = {&clip};
        sound.Volume = {1, 1};
        sound.Pitch = {1, 1};
        service = std::make_unique<AudioService>(NewPlayer(), NewPlayer(), NewPlayer(), settings, locator);
    }
    // The engine belongs to the base and would outlive the clip, the groups and the service
    // declared here. Ending it first stops playback while these still exist.
    ~Audio() override { engine.reset(); }

    AudioSoundPlayer& NewPlayer() { return *scene->CreateChild("Player")->AddComponent<AudioSoundPlayer>(); }
    // The callback gets false when the sound was refused and true when it has played, even if it
    // was stopped early.
    SoundCallback Report() {
        return [this](bool played) { Note(played ? "ended" : "refused")(); };
    }
    float MusicLevel() { return engine->System<engine::AudioMixer>().GetParameter("MusicVolume"); }

    engine::AudioMixerGroup soundGroup;
    engine::AudioMixerGroup musicGroup;
    AudioSettingsSO settings;
    engine::AudioClip clip{"sounds/coin.ogg"};
    AudioSoundSO sound;
    std::unique_ptr<AudioService> service;
};

TEST_F(Audio, AFullPlayerRefusesUntilASoundEnds) {
    service->PlaySound(&sound, Report());
    // Played with 2.0F, this one is over within 0.6 seconds while the plain one still runs. That
    // frees one of the two places, which the next sound takes.
    service->PlaySound(&sound, 2.0F, Report());
    service->PlaySound(&sound, Report());
    EXPECT_THAT(device.TakeConsole(engine::Severity::WARNING),
                ElementsAre("All audio sources are busy to play a sound in Player"));
    RunSeconds(0.6F);
    service->PlaySound(&sound, Report());
    EXPECT_EQ(TakeHeard(), "refused ended");

    // Stopping reports both sounds as ended and frees both places, so the third new attempt is the
    // one refused.
    service->StopSounds();
    RunFrames(2);
    for (int attempt = 0; attempt < 3; ++attempt) {
        service->PlaySound(&sound, Report());
    }
    EXPECT_EQ(heard, "ended ended refused");
}

TEST_F(Audio, WithSoundOffOnlyUISoundsRun) {
    service->SetVolume(std::make_shared<AudioVolumeSettings>(AudioVolumeSettings{.SoundOn = false}));
    service->PlaySound(&sound, Report());
    // A refused loop still returns a number, and stopping it must do no harm and report nothing
    // more.
    service->StopLoopSound(service->PlayLoopSound(&sound, false, Report()));
    // The last argument marks a sound of the interface, which plays even with sound off.
    service->PlaySound(&sound, Report(), true);
    RunSeconds(1.1F);
    EXPECT_EQ(heard, "refused refused ended");
}

TEST_F(Audio, ALoopIsDrawnAnewEachPassUntilStopped) {
    const int loop = service->PlayLoopSound(&sound, true, Report());
    // Changed during the first pass: the second pass, under way at 1.1 seconds, has to pick up the
    // new pitch.
    sound.Pitch = {2, 2};
    RunSeconds(1.1F);
    EXPECT_EQ(device.audio.voices.begin()->second.settings.pitch, 2);
    service->StopLoopSound(loop);
    RunFrames(2);
    // The end of a pass is not reported; the callback runs once, after the stop.
    EXPECT_EQ(heard, "ended");
}

TEST_F(Audio, MusicRestartsOnlyByForceAndComesBackToItsLevel) {
    service->PlayMusic(&sound);
    // The same music again is ignored unless forced, so two of the three calls reach the device.
    service->PlayMusic(&sound);
    service->PlayMusic(&sound, true);
    EXPECT_EQ(device.audio.played.size(), 2U);

    service->SuspendMusic();
    // Suspending twice must not take the muted level as the one to return to. A single resume
    // brings back 0.
    service->SuspendMusic();
    EXPECT_EQ(MusicLevel(), -80);
    service->ResumeMusic();
    EXPECT_EQ(MusicLevel(), 0);

    service->SetVolume(std::make_shared<AudioVolumeSettings>(AudioVolumeSettings{.MusicOn = false}));
    // With music off, resuming leaves the level at -80.
    service->ResumeMusic();
    EXPECT_EQ(MusicLevel(), -80);
}

} // namespace

} // namespace tarnwick::code
