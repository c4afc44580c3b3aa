// The texts of the agreement window and the About box.
#pragma once

#include "pages/texts/contact.h"

namespace notices {

// As an inline variable this is one object however many files include the header. It is joined
// when the program starts, so the contact strings must be ready before it.
inline const std::string copyright =
    "Copyright (c) 2026 by " + contact::name + " of " + contact::town + ", " + contact::state;

// The doubled apostrophes are ordinary characters that appear on the screen as typed; they need no
// escape in the literal.
inline const std::string agreement =
    "I agree that " + contact::name +
    ", the author of this program, cannot be held legally responsible for problems of any kind that may "
    "result from my use of it. I also understand that the law requires me to respect the program's "
    "copyright. If I am not willing to accept these terms, I can click the ''reject'' button below to "
    "leave the program, and I can afterwards delete the program from my computer .";

// The postal text comes in twice, once in mid-sentence and once before the final stop, so it must
// read well in both places.
inline const std::string about =
    "MIRROWIN is a guide to the plays of William Wendlecote for students, teachers and playgoers. The "
    "author of its summaries is " +
    contact::name + ", of " + contact::postal +
    ", a writer and a scholar. He wrote all the plot summaries after reading and analysing the plays, and "
    "he also wrote the biography and the short articles on blank verse and on the sonnet. Readers who wish "
    "to contact him may send e-mail to " +
    contact::email + " or write to " + contact::postal + ".";

} // namespace notices
