// Brambleworks Software - Skin
// KARVEL Wheelcraft 1.3.0/10618
// Filename: actions.bwsk
// Generated Sun Dec 13 18:33:15 2026

function spinforgeSkin(player,base) {
	var me=this;
	var flag=false;
	var nodeMarker=new Array();
	var activeNodeMarker=new Array();
	this.player=player;
	this.player.skinObj=this;
	this.divSkin=player.divSkin;
	var basePath="";
	// auto detect base path
	if (base=='?') {
		var scripts = document.getElementsByTagName('script');
		for(var i=0;i<scripts.length;i++) {
			var src=scripts[i].src;
			if (src.indexOf('skin.js')>=0) {
				var p=src.lastIndexOf('/');
				if (p>=0) {
					basePath=src.substr(0,p+1);
				}
			}
		}
	} else
	if (base) {
		basePath=base;
	}
	this.elementMouseDown=new Array();
	this.elementMouseOver=new Array();
	var cssPrefix='';
	var domTransition='transition';
	var domTransform='transform';
	var prefixes='Webkit,Moz,O,ms,Ms'.split(',');
	var i;
	for(i=0;i<prefixes.length;i++) {
		if (typeof document.body.style[prefixes[i] + 'Transform'] !== 'undefined') {
			cssPrefix='-' + prefixes[i].toLowerCase() + '-';
			domTransition=prefixes[i] + 'Transition';
			domTransform=prefixes[i] + 'Transform';
		}
	}
	
	this.player.setMargins(0,0,0,0);
	
	this.updateSize=function(startElement) {
		var stack=new Array();
		stack.push(startElement);
		while(stack.length>0) {
			e=stack.pop();
			if (e.bwUpdatePosition) {
				e.bwUpdatePosition();
			}
			if (e.hasChildNodes()) {
				for(i=0;i<e.childNodes.length;i++) {
					stack.push(e.childNodes[i]);
				}
			}
		}
	}
	
	parameterToTransform=function(p) {
		var hs='translate(' + p.rx + 'px,' + p.ry + 'px) rotate(' + p.a + 'deg) scale(' + p.sx + ',' + p.sy + ')';
		return hs;
	}
	
	this.findElements=function(id,regex) {
		var r=new Array();
		var stack=new Array();
		var pat=null;
		if (regex) {
			try {
				pat=new RegExp('^(?:' + id + ')$','');
			} catch(err) {
				return r;
			}
		}
		stack.push(me.divSkin);
		while(stack.length>0) {
			e=stack.pop();
			if (regex) {
				if ((typeof e.bwId=='string') && pat.test(e.bwId)) r.push(e);
			} else {
				if (e.bwId==id) r.push(e);
			}
			if (e.hasChildNodes()) {
				for(i=0;i<e.childNodes.length;i++) {
					stack.push(e.childNodes[i]);
				}
			}
		}
		return r;
	}
	
	this.addSkin=function() {
		this._other=document.createElement('div');
		this._other.bwId="other";
		this._other.bwParameter={ rx:0,ry:0,a:0,sx:2,sy:1 };
		this._other.bwVisible=true;
		this._other.className='bwskin bwskin_rectangle';
		this._other.bwType='rectangle';
		hs ='position:absolute;';
		hs+='left: 7px;';
		hs+='top:  9px;';
		hs+='width: 99px;';
		hs+='height: 19px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+=cssPrefix + 'transform: ' + parameterToTransform(this._other.bwParameter) + ';';
		hs+='visibility: inherit;';
		hs+='background: #ffffff;';
		hs+='border: 1px solid #000000;';
		this._other.setAttribute('style',hs);
		this._other.setAttribute('role','button');
		this._other.setAttribute('tabindex','0');
		this._other.setAttribute('aria-label','Other');
		this._other.setAttribute('title','Other');
		this._other.onclick=function () {
			me.player.setDefaultView();
		}
		this.divSkin.appendChild(this._other);
		this._caption=document.createElement('div');
		this._caption__text=document.createElement('div');
		this._caption.className='bwskin bwskin_textdiv';
		this._caption.bwTextDiv=this._caption__text;
		this._caption.bwId="caption";
		this._caption.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._caption.bwVisible=true;
		this._caption.className='bwskin bwskin_text';
		this._caption.bwType='text';
		hs ='position:absolute;';
		hs+='left: 0px;';
		hs+='top:  0px;';
		hs+='width: 97px;';
		hs+='height: 19px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: inherit;';
		this._caption.setAttribute('style',hs);
		hs ='position:absolute;';
		hs+='left: 0px;';
		hs+='top:  0px;';
		hs+='width: 97px;';
		hs+='height: 19px;';
		hs+='background: #ffffff;';
		hs+='border: 1px solid #000000;';
		hs+='color: #000000;';
		hs+='text-align: center;';
		hs+='white-space: nowrap;';
		hs+='padding: 0px 1px 0px 1px;';
		hs+='overflow: hidden;';
		this._caption__text.setAttribute('style',hs);
		this._caption__text.innerHTML="text";
		this._caption.appendChild(this._caption__text);
		this.divSkin.appendChild(this._caption);
		this._actor=document.createElement('div');
		this._actor.bwId="actor";
		this._actor.bwParameter={ rx:0,ry:0,a:30,sx:1,sy:1 };
		this._actor.bwVisible=true;
		this._actor.className='bwskin bwskin_rectangle';
		this._actor.bwType='rectangle';
		hs ='position:absolute;';
		hs+='left: 0px;';
		hs+='top:  0px;';
		hs+='width: 99px;';
		hs+='height: 19px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+=cssPrefix + 'transform: ' + parameterToTransform(this._actor.bwParameter) + ';';
		hs+='opacity: 0.5;';
		hs+='visibility: inherit;';
		hs+='background: #ffffff;';
		hs+='border: 1px solid #000000;';
		this._actor.setAttribute('style',hs);
		this._actor.setAttribute('role','button');
		this._actor.setAttribute('tabindex','0');
		this._actor.setAttribute('aria-label','Actor');
		this._actor.setAttribute('title','Actor');
		this._actor.onclick=function () {
			me.player.changePanLog(1,true);
			me.player.changePanLog(-5,true);
			me.player.changeTiltLog(2.5,true);
			me.player.changeTiltLog(-1,true);
			me.player.changeFovLog(-2.5,true);
			me.player.changeFovLog(1,true);
			me.player.openUrl("http:\/\/example.com\/page?a=1","_blank");
			me.player.openNext("next.html","10\/20\/30");
			me.player.setDefaultView();
			me.player.moveToDefaultView(2);
			me.player.moveTo("10","20","30","2");
			me.player.toggleFullscreen();
			me.player.enterFullscreen();
			me.player.exitFullscreen();
			me._actor.style[domTransition]='none';
			me._actor.bwParameter.rx=10;me._actor.bwParameter.ry=20;
			me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 1000ms ease-out 0ms';
			}
			me._actor.bwParameter.rx=7;me._actor.bwParameter.ry=9;
			me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			flag=me._actor.bwPositonActive;
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 1000ms ease-out 0ms';
			}
			if (flag) {
				me._actor.bwParameter.rx=0;me._actor.bwParameter.ry=0;
				me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			} else {
				me._actor.bwParameter.rx=5;me._actor.bwParameter.ry=6;
				me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			}
			me._actor.bwPositonActive=!flag;
			me._actor.style[domTransition]='none';
			me._actor.bwParameter.rx+=10;me._actor.bwParameter.ry+=-5;
			if (me._actor.bwParameter.rx>100) me._actor.bwParameter.rx=100;
			if (me._actor.bwParameter.ry<-50) me._actor.bwParameter.ry=-50;
			me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 1000ms ease-out 0ms';
			}
			me._actor.bwParameter.rx+=10;me._actor.bwParameter.ry+=5;
			if (me._actor.bwParameter.ry>50) me._actor.bwParameter.ry=50;
			me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			me._actor.style[domTransition]='none';
			me._actor.bwParameter.a="45";
			me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 1000ms ease-out 0ms';
			}
			me._actor.bwParameter.a=me.player.getPanN().toFixed(1);
			me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			flag=me._actor.bwAngleActive;
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 1000ms ease-out 0ms';
			}
			if (flag) {
				me._actor.bwParameter.a=30;
				me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			} else {
				me._actor.bwParameter.a="90";
				me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			}
			me._actor.bwAngleActive=!flag;
			me.player.startAutorotate("0.5");
			me.player.stopAutorotate();
			me.player.toggleAutorotate();
			me._actor.style[domTransition]='none';
			me._actor.bwParameter.sx=2;me._actor.bwParameter.sy=2;
			me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 500ms ease-out 0ms';
			}
			me._actor.bwParameter.sx=0.5;me._actor.bwParameter.sy=1.5;
			me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			flag=me._actor.bwScaleActive;
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 500ms ease-out 0ms';
			}
			if (flag) {
				me._actor.bwParameter.sx=1;me._actor.bwParameter.sy=1;
				me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			} else {
				me._actor.bwParameter.sx=2;me._actor.bwParameter.sy=1;
				me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);
			}
			me._actor.bwScaleActive=!flag;
			me._actor.style[domTransition]='none';
			me._actor.style.opacity='0';
			me._actor.style.visibility='hidden';
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 500ms ease-out 0ms';
			}
			me._actor.style.opacity='0.5';
			me._actor.style.visibility=me._actor.bwVisible?'inherit':'hidden';
			flag=me._actor.bwOpacitiyActive;
			if (me.player.transitionsDisabled) {
				me._actor.style[domTransition]='none';
			} else {
				me._actor.style[domTransition]='all 500ms ease-out 0ms';
			}
			if (flag) {
				me._actor.style.opacity='0.5';
				me._actor.style.visibility=me._actor.bwVisible?'inherit':'hidden';
			} else {
				me._actor.style.opacity='0.25';
				me._actor.style.visibility=me._actor.bwVisible?'inherit':'hidden';
			}
			me._actor.bwOpacitiyActive=!flag;
			me._actor.style[domTransition]='none';
			me._actor.style.visibility='hidden';
			me._actor.bwVisible=false;
			me._actor.style[domTransition]='none';
			me._actor.style.visibility='inherit';
			me._actor.bwVisible=true;
			flag=(me._actor.style.visibility=='hidden');
			me._actor.style[domTransition]='none';
			me._actor.style.visibility=flag?'inherit':'hidden';
			me._actor.bwVisible=flag;
			if (me._other.onclick) me._other.onclick();
			me._caption.bwText="Pan "+me.player.getPanN().toFixed(1);
			me._caption.bwTextDiv.innerHTML=me._caption.bwText;
			if (me._caption.bwUpdatePosition) me._caption.bwUpdatePosition();
			if (me._caption.bwUpdateText) {
				me._caption.bwUpdateText=function() {
					var hs="Pan "+me.player.getPanN().toFixed(1);
					if (hs!=me._caption.bwText) {
						me._caption.bwText=hs;
						me._caption.bwTextDiv.innerHTML=hs;
						if (me._caption.bwUpdatePosition) me._caption.bwUpdatePosition();
					}
				}
			}
			me.player.playSound("click","1");
			me.player.stopSound("click");
			me.player.pauseSound("click");
			me.player.playPauseSound("click","2");
			me.player.activateSound("click","1");
			me.player.setVolume("click",0.5);
			me.player.changeVolume("click",-0.1);
			me.player.changeViewState("2",0.5);
			me.player.changeViewMode(1);
			me.player.changePolygonMode(1,1);
		}
		this.divSkin.appendChild(this._actor);
		this.divSkin.bwUpdateSize=function(w,h) {
			me.updateSize(me.divSkin);
		}
		this.divSkin.bwViewerInit=function() {
		}
		this.divSkin.bwLoaded=function() {
		}
		this.divSkin.bwReLoaded=function() {
		}
		this.divSkin.bwLoadedLevels=function() {
		}
		this.divSkin.bwReLoadedLevels=function() {
		}
		this.divSkin.bwEnterFullscreen=function() {
		}
		this.divSkin.bwExitFullscreen=function() {
		}
		this.skinTimerEvent();
	};
	this.hotspotProxyClick=function(id) {
	}
	this.hotspotProxyOver=function(id) {
	}
	this.hotspotProxyOut=function(id) {
	}
	this.changeActiveNode=function(id) {
		var newMarker=new Array();
		var i,j;
		var tags=me.player.userdata.tags;
		for (i=0;i<nodeMarker.length;i++) {
			var match=false;
			if ((nodeMarker[i].bwMarkerNodeId==id) && (id!='')) match=true;
			for(j=0;j<tags.length;j++) {
				if (nodeMarker[i].bwMarkerNodeId==tags[j]) match=true;
			}
			if (match) {
				newMarker.push(nodeMarker[i]);
			}
		}
		for(i=0;i<activeNodeMarker.length;i++) {
			if (newMarker.indexOf(activeNodeMarker[i])<0) {
				if (activeNodeMarker[i].bwMarkerNormal) {
					activeNodeMarker[i].bwMarkerNormal.style.visibility='inherit';
				}
				if (activeNodeMarker[i].bwMarkerActive) {
					activeNodeMarker[i].bwMarkerActive.style.visibility='hidden';
				}
				if (activeNodeMarker[i].bwDeactivate) {
					activeNodeMarker[i].bwDeactivate();
				}
			}
		}
		for(i=0;i<newMarker.length;i++) {
			if (activeNodeMarker.indexOf(newMarker[i])<0) {
				if (newMarker[i].bwMarkerNormal) {
					newMarker[i].bwMarkerNormal.style.visibility='hidden';
				}
				if (newMarker[i].bwMarkerActive) {
					newMarker[i].bwMarkerActive.style.visibility='inherit';
				}
				if (newMarker[i].bwActivate) {
					newMarker[i].bwActivate();
				}
			}
		}
		activeNodeMarker=newMarker;
	}
	this.skinTimerEvent=function() {
		setTimeout(function() { me.skinTimerEvent(); }, 10);
		// Once per 10 ms gone by, up to ten times after a late call.
		var now=performance.now();
		if (me.skinTimerTicked===undefined) me.skinTimerTicked=now-10;
		var steps=Math.floor((now-me.skinTimerTicked)/10);
		if (steps>10) {
			steps=10;
			me.skinTimerTicked=now-100;
		}
		for (;steps>0;steps--) {
			me.skinTimerTicked+=10;
			if (me._actor.bwPressed!==me.player.isAutorotating()) {
				me._actor.bwPressed=me.player.isAutorotating();
				me._actor.setAttribute('aria-pressed',me._actor.bwPressed?'true':'false');
			}
		}
	};
	this.addSkin();
};