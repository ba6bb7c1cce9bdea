"Lot Size",12,NUMBER,2

"Third",30,RIGHTTEXT
"Flag",1,hot_box
"Only label"
remark
