<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Zephyr</name>
    <message>
        <source>按“F1”键查看帮助文档。</source>
        <translation>Press “F1” to read the help.</translation>
    </message>
    <message>
        <source>哎呀！我在这里哇！你再这样我就不理你了，哼！</source>
        <translation>Oops! I&apos;m right here! Do that again and I won&apos;t talk to you, hmph!</translation>
    </message>
    <message>
        <source>找不到“青鸟”：程序文件夹的 skin/other 中没有 Bluebird，请重新安装 Zephyr。</source>
        <translation>Cannot find “Bluebird”: skin/other in the program folder has no Bluebird. Please reinstall Zephyr.</translation>
    </message>
    <message>
        <source>青鸟未安装。请安装 zephyr-bluebird 软件包。</source>
        <translation>Bluebird is not installed. Please install the zephyr-bluebird package.</translation>
    </message>
    <message>
        <source>输入记录 · 百度搜索</source>
        <translation>History · Baidu search</translation>
    </message>
    <message>
        <source>输入记录 · 谷歌搜索</source>
        <translation>History · Google search</translation>
    </message>
    <message>
        <source>输入记录 · 音乐播放</source>
        <translation>History · Music</translation>
    </message>
    <message>
        <source>输入记录 · 运行命令</source>
        <translation>History · Run command</translation>
    </message>
    <message>
        <source>输入记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>- 运行命令</source>
        <translation>- Run command</translation>
    </message>
    <message>
        <source>- 百度搜索</source>
        <translation>- Baidu search</translation>
    </message>
    <message>
        <source>- 谷歌搜索</source>
        <translation>- Google search</translation>
    </message>
    <message>
        <source>- 音乐播放</source>
        <translation>- Music</translation>
    </message>
    <message>
        <source>哎呀！添加失败！未找到源播放列表或创建播放列表时被拒绝！</source>
        <translation>Oops! Adding failed! The source playlist was not found, or creating the playlist was refused!</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>歌词已成功下载并载入！</source>
        <translation>The lyrics were downloaded and loaded!</translation>
    </message>
    <message>
        <source>
歌词已保存到：</source>
        <translation>
The lyrics were saved to: </translation>
    </message>
    <message>
        <source>只有在播放音乐时才可以载入歌词哦！</source>
        <translation>Lyrics can only be loaded while music is playing!</translation>
    </message>
    <message>
        <source>嘻嘻… 输入框中的文本已复制到剪贴板！</source>
        <translation>Hee hee… the text in the box was copied to the clipboard!</translation>
    </message>
    <message>
        <source>没有写入该位置的权限。</source>
        <translation>You may not write to that place.</translation>
    </message>
    <message>
        <source>目标所在的磁盘是只读的。</source>
        <translation>The target’s disk is read-only.</translation>
    </message>
    <message>
        <source>磁盘空间不足。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>目标文件夹不存在。</source>
        <translation>The target folder does not exist.</translation>
    </message>
    <message>
        <source>目标路径中有一段不是文件夹。</source>
        <translation>Part of the target path is not a folder.</translation>
    </message>
    <message>
        <source>文件名太长。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>目标是一个文件夹。</source>
        <translation>The target is a folder.</translation>
    </message>
    <message>
        <source>系统报告：</source>
        <translation>The system reports: </translation>
    </message>
    <message>
        <source>找不到要保存的文件。</source>
        <translation>The file to save cannot be found.</translation>
    </message>
    <message>
        <source>要保存的不是一个普通文件。</source>
        <translation>What is to be saved is not a regular file.</translation>
    </message>
    <message>
        <source>无法读取要保存的文件。</source>
        <translation>The file to save cannot be read.</translation>
    </message>
    <message>
        <source>没有给出文件名。</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>目标文件是只读的。</source>
        <translation>The target file is read-only.</translation>
    </message>
    <message>
        <source>嘻嘻..播放列表添加成功！以后只需在输入框中输入 </source>
        <translation>Hee hee.. the playlist was added! From now on just type </translation>
    </message>
    <message>
        <source> 就可以播放该列表了！</source>
        <translation> in the box to play it!</translation>
    </message>
    <message>
        <source>Zephyr: 全局热键 Alt+R 在此桌面（Wayland）上不可用，其余功能照常。</source>
        <translation>Zephyr: the global hot key Alt+R is not available on this desktop (Wayland); everything else works as usual.</translation>
    </message>
    <message>
        <source>打开多个文件</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>输入 Internet、计算机或网络上你要播放的媒体文件的 URL 或路径。</source>
        <translation>Type the URL or path of the media file you want to play, on the Internet, this computer or the network.</translation>
    </message>
    <message>
        <source>打开 URL</source>
        <translation>Open URL</translation>
    </message>
    <message>
        <source>请输入新的播放列表名</source>
        <translation>Type a name for the new playlist</translation>
    </message>
    <message>
        <source>保存播放列表</source>
        <translation>Save Playlist</translation>
    </message>
    <message>
        <source>正在播放的不是本机上的文件。</source>
        <translation>What is playing is not a file on this computer.</translation>
    </message>
    <message>
        <source>文件名中含有不能使用的字符。</source>
        <translation>The file name holds a character that cannot be used.</translation>
    </message>
    <message>
        <source>名称中含有文件名不能使用的字符（如 “/”）。</source>
        <translation>The name holds a character a file name cannot have (such as “/”).</translation>
    </message>
    <message>
        <source>正在播放的列表不是本机上的文件。</source>
        <translation>The playing list is not a file on this computer.</translation>
    </message>
    <message>
        <source>文件没有保存成功：</source>
        <translation>The file was not saved: </translation>
    </message>
    <message>
        <source>播放列表是空的。
把歌曲或文件夹拖到这里即可加入。</source>
        <translation>The playlist is empty.
Drag songs or folders here to add them.</translation>
    </message>
    <message>
        <source>没有与查找内容相符的歌曲。</source>
        <translation>No song matches the search.</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>经典蓝</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>深蓝渐变，Zephyr 的经典外观。</source>
        <translation>Deep blue gradients, the classic look of Zephyr.</translation>
    </message>
    <message>
        <source>简约</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>青绿简洁，按钮收在右上角。</source>
        <translation>Plain teal, with the buttons tucked in the top right corner.</translation>
    </message>
    <message>
        <source>夜色</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>石墨深色，琥珀点缀，夜里看着不刺眼。</source>
        <translation>Dark graphite with amber touches, easy on the eyes at night.</translation>
    </message>
    <message>
        <source>晴空</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>浅色晴空，明亮清爽。</source>
        <translation>Light sky colours, bright and fresh.</translation>
    </message>
</context>
<context>
    <name>zephyr::commandbox::CommandBoxWindow</name>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>程序、文件夹、网址或要搜索的文字</source>
        <translation>A program, folder, web address or text to search for</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>执行输入的命令</source>
        <translation>Runs the typed command</translation>
    </message>
    <message>
        <source>歌词</source>
        <translation>Lyrics</translation>
    </message>
</context>
<context>
    <name>zephyr::commandbox::LauncherList</name>
    <message>
        <source>可选的程序</source>
        <translation>Matching programs</translation>
    </message>
</context>
<context>
    <name>zephyr::lyrics::ui::LyricsWindow</name>
    <message>
        <source>歌曲</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>上一句歌词</source>
        <translation>Previous lyric line</translation>
    </message>
    <message>
        <source>当前歌词</source>
        <translation>Current lyric line</translation>
    </message>
    <message>
        <source>下一句歌词</source>
        <translation>Next lyric line</translation>
    </message>
    <message>
        <source>暂无歌词</source>
        <translation>No lyrics</translation>
    </message>
</context>
<context>
    <name>zephyr::platform::DBusNotifications</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>zephyr::platform::PortalHotKey</name>
    <message>
        <source>显示 / 隐藏 Zephyr 输入框</source>
        <translation>Show / hide the Zephyr box</translation>
    </message>
</context>
<context>
    <name>zephyr::player::ui::MusicMenu</name>
    <message>
        <source>打开(O)...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>打开URL(U)...</source>
        <translation>Open URL...</translation>
    </message>
    <message>
        <source>另存为(V)...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>保存正在播放的列表(S)</source>
        <translation>Save the Playing List</translation>
    </message>
    <message>
        <source>将正在播放的列表另存为(A)...</source>
        <translation>Save the Playing List As...</translation>
    </message>
    <message>
        <source>播放列表</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>打开 Zephyr</source>
        <translation>Open Zephyr</translation>
    </message>
    <message>
        <source>打开LRC歌词</source>
        <translation>Show LRC Lyrics</translation>
    </message>
</context>
<context>
    <name>zephyr::player::ui::PlayerWindow</name>
    <message>
        <source>单击这里开始</source>
        <translation>Click here to start</translation>
    </message>
    <message>
        <source>音乐菜单</source>
        <translation>Music menu</translation>
    </message>
    <message>
        <source>歌曲</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>播放时间</source>
        <translation>Playing time</translation>
    </message>
</context>
<context>
    <name>zephyr::player::ui::PlaylistWindow</name>
    <message>
        <source>播放列表</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>只列出名字含有这段文字的条目</source>
        <translation>Lists only the entries whose names hold this text</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>zephyr::player::ui::TransportBar</name>
    <message>
        <source>播放进度</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>上一首</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一首</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>zephyr::skin::SkinChooser</name>
    <message>
        <source>皮肤设置</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>没有可用的皮肤：skin 文件夹中没有带 skin.ini 的皮肤文件夹。</source>
        <translation>No skins to choose: the skin folder holds no skin folder with a skin.ini.</translation>
    </message>
    <message>
        <source> - 当前皮肤：</source>
        <translation> - current skin: </translation>
    </message>
</context>
<context>
    <name>zephyr::tray::AboutBox</name>
    <message>
        <source>一行命令，打开一切；音乐与歌词随行。</source>
        <translation>One line opens all, music and lyrics too.</translation>
    </message>
    <message>
        <source>许可证：GPL-3.0-or-later</source>
        <translation>License: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>本程序按 GNU 通用公共许可证第 3 版或更高版本发布，不提供任何担保。</source>
        <translation>This program is released under the GNU General Public License, version 3 or later, without any warranty.</translation>
    </message>
    <message>
        <source>点击进入</source>
        <translation>Click to open</translation>
    </message>
    <message>
        <source>欢迎光临 Zephyr 的小站</source>
        <translation>Welcome to Zephyr&apos;s site</translation>
    </message>
</context>
<context>
    <name>zephyr::tray::BoxMenu</name>
    <message>
        <source>百度搜索</source>
        <translation>Baidu search</translation>
    </message>
    <message>
        <source>谷歌搜索</source>
        <translation>Google search</translation>
    </message>
    <message>
        <source>运行命令</source>
        <translation>Run command</translation>
    </message>
    <message>
        <source>网络音乐</source>
        <translation>Web music</translation>
    </message>
    <message>
        <source>打开 Music Player</source>
        <translation>Open Music Player</translation>
    </message>
</context>
<context>
    <name>zephyr::tray::MainMenu</name>
    <message>
        <source>打开 Zephyr</source>
        <translation>Open Zephyr</translation>
    </message>
    <message>
        <source>打开 Music Player</source>
        <translation>Open Music Player</translation>
    </message>
    <message>
        <source>打开 青鸟</source>
        <translation>Open Bluebird</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>音乐播放</source>
        <translation>Music playback</translation>
    </message>
    <message>
        <source>重复播放</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>随机播放</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>省电模式</source>
        <translation>Power saving</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>窗口置顶</source>
        <translation>Stay on top</translation>
    </message>
    <message>
        <source>开启加速</source>
        <translation>Speed up</translation>
    </message>
    <message>
        <source>皮肤设置</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>清除输入记录</source>
        <translation>Clear input history</translation>
    </message>
    <message>
        <source>帮助中心</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>云杉小站</source>
        <translation>Spruce Site</translation>
    </message>
    <message>
        <source>关于Zephyr...</source>
        <translation>About Zephyr...</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>登录时启动</source>
        <translation>Start at login</translation>
    </message>
</context>
</TS>
