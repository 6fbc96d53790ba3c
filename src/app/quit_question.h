#pragma once

class TZmMDIClient;

// "ゲームを終了してもよろしいですか？": on 決定 the palettes close, the main
// table starts again and the program may end (true); on 中止 nothing changes.
bool AskQuitQuestion(TZmMDIClient* client);
