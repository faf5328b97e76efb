<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>zephyr::news::NewsWindow</name>
    <message>
        <source>青鸟</source>
        <translation>Bluebird</translation>
    </message>
    <message>
        <source>新闻页面</source>
        <translation>News page</translation>
    </message>
    <message>
        <source>标题栏</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>左边框</source>
        <translation>Left edge</translation>
    </message>
    <message>
        <source>底栏</source>
        <translation>Bottom bar</translation>
    </message>
    <message>
        <source>右边框</source>
        <translation>Right edge</translation>
    </message>
    <message>
        <source>加载页</source>
        <translation>Loading page</translation>
    </message>
    <message>
        <source>云杉小站 - 电脑技术论坛</source>
        <translation>Spruce Site - computer forum</translation>
    </message>
    <message>
        <source>在浏览器中打开</source>
        <translation>Opens in the browser</translation>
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
        <source>正在加载界面，请稍后…</source>
        <translation>Loading, please wait…</translation>
    </message>
    <message>
        <source>该页面暂时无法显示</source>
        <translation>This page cannot be shown right now</translation>
    </message>
    <message>
        <source>你可以点击</source>
        <translation>You can click</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>或稍后再试。</source>
        <translation>or try again later.</translation>
    </message>
</context>
</TS>
