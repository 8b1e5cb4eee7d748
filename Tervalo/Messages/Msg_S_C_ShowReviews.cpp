#include "Tervalo/Messages/Msg_S_C_ShowReviews.h"

#include "Tervalo/Messages/MsgOwnActions.h"

// The show type and text are not used: the review prompt is the platform's.
bool Msg_S_C_ShowReviews::ProcessMsg() {
    MsgOwnActions::ShowReviewPrompt();
    return true;
}
