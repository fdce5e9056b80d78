/*
 * Holds the hint texts and steps through them in a ring. The place in the ring and the text on
 * show are kept in the application state, not here, so the round carries on if this object is
 * built anew. Drawing uses the stored text and never looks at the number, so a change of hint
 * shows only after hint() has been called.
 */
#include "composer/hints.h"

#include <algorithm>

#include "composer/look.h"

namespace zemblo {
namespace {

using HintNumber = Cyclic<-4, 16>;

}  // namespace

// Three lines each, of at most 40 characters.
Hints::Hints(AppState& state, const ServiceSettings& settings)
    : state_(state),
      texts_{
          "Need technical support for Zemblo?#Email: " + settings.support_email +
              "#Web: " + settings.support_site,
          "You can hear any note at any time:#press its label, in the column#of letters beside the grid.",
          "There is no limit to what you can write.#When a passage sounds good,#use Copy and Paste to use it "
          "again.",
          "On Drums and Perc, the scale and key#decide which of the sounds#Rhythm and Solo will write.",
          "Tap a cell once to start a note,#a second time to make it a held note,#and a third time to switch "
          "it off.",
          "Got a bar that sounds good?#Copy it and paste it into other bars#to build a melody quickly.",
          "Try your notes in another octave.#Some instruments sound better higher,#and some sound better "
          "lower.",
          "Short of ideas? Solo and Rhythm#write a line of music for you#in the octave you are looking at.",
          "The instrument button, bottom right,#lets you choose among#all 23 instruments.",
          "The play buttons on the left play#all instruments together. Those on#the right play just the "
          "selected one.",
          "There are ten song tracks. Use them#for different songs, or for#different parts of one song.",
          "Change the scale or the key#before you press Solo or Rhythm#to get other styles and sounds.",
          "Open the instrument screen#while your song is playing#to see it as a light show.",
          "Loop plays 16 steps from where you are.#Rewind takes you back#to the start of the bar.",
          "It pays to experiment. Take an#instrument very high or very low,#and you may find unusual sounds.",
          "A copied bar can be pasted into#other instruments too. Try doubling#a line with strings or brass.",
          "Give each instrument of a song#a scale or a key of its own#for some unusual results.",
          "Mute lasts only for the moment.#To keep an instrument silent, set#its volume to zero or clear it.",
          "To make a gap in the music,#copy an empty bar#and paste it over the notes.",
          "Drums and Perc can be tuned.#Start in the lowest octave: each one#above it tunes the kit higher.",
          "To see the tutorial again,#press the Help button#on the instrument screen.",
      } {}

void Hints::hint() {
    // The numbers run from -4 to 16, which makes 21, one for each text; adding or removing a text
    // means changing that range as well. From 2 the next is 3, whose index is 3 + 4 = 7, the
    // eighth text. After 16 the round starts again at -4, index 0, with the support text.
    const HintNumber next = state_.hintno + 1;
    state_.hintno = next;
    state_.hinttxt = texts_[next.index()];
}

void Hints::draw(rt::DisplayList& list, const DisplaySetup& setup) const {
    // The text goes by the display and its card by the canvas. In a small or low window it has to give way.
    const double most_that_fits = 4 * rt::Letterbox(setup.canvas, setup.display).scale();
    // The smaller of the two wins. With a dpxm of 3 and a canvas shown at half size, the limit is
    // 4 * 0.5 = 2 and the text is drawn at 2; at full size the limit is 4 and the text keeps its
    // 3. The type is spelled out so that the two arguments need not have the same one.
    const double scale = std::min<double>(setup.dpxm, most_that_fits);
    // The overlay layer goes with a position and a scale that are reckoned on the display, not the
    // canvas.
    list.draw({state_.hinttxt, &look::font1, setup.display.centre(), scale, rt::black}, rt::Layer::overlay);
}

}  // namespace zemblo
