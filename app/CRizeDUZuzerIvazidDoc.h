#pragma once

// The program's document: the view keeps every piece of state, so it holds nothing.
class CRizeDUZuzerIvazidDoc {};
