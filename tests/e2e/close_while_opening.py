"""Closing the window while a long recording is still being opened gives the open up and ends the
program at once, instead of reading the whole file first; the recording never counts as opened."""
import subprocess
import sys
import time

from echoloop_e2e import Session

program = sys.argv[1]

with Session(program) as s:
    audio = s.path('hour.mp3')
    # An hour of tone: long enough that its decode is still running when the close comes.
    subprocess.run(['ffmpeg', '-v', 'error', '-f', 'lavfi', '-i', 'sine=f=440:d=3600:r=22050', '-ac', '1',
                    '-b:a', '24k', audio], check=True)
    s.args = [audio]
    s.start()
    main_window = s.window_id()
    # The progress dialog, a second window, shows that the open is under way (asking the
    # accessibility tree would wait for the busy program).
    s.wait_for(lambda: len(s.window_ids()) >= 2, timeout=30, what='the progress of the open')
    asked = time.time()
    s.request_close(main_window)
    status = s.app.wait(timeout=60)
    took = time.time() - asked
    assert status == 0, 'the program ended with status %s' % status
    with open(s.ini_path(), encoding='utf-8') as ini:
        settings = ini.read()
    # The open was cancelled rather than finished before the close: the file is no recent file.
    assert 'hour.mp3' not in settings, settings
    print('closed %.1f s after the request' % took)
print('close_while_opening: 1 passed, 0 failed')
