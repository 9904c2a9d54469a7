// Brambleworks Software - Skin
// KARVEL Wheelcraft 1.3.0/10618
// Filename: modifiers.bwsk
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
		this._needle=document.createElement('div');
		this._needle.bwId="needle";
		this._needle.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._needle.bwVisible=true;
		this._needle.className='bwskin bwskin_rectangle';
		this._needle.bwType='rectangle';
		hs ='position:absolute;';
		hs+='left: 0px;';
		hs+='top:  0px;';
		hs+='width: 99px;';
		hs+='height: 19px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: inherit;';
		hs+='background: #ffffff;';
		hs+='border: 1px solid #000000;';
		this._needle.setAttribute('style',hs);
		this.divSkin.appendChild(this._needle);
		this._gauge=document.createElement('div');
		this._gauge.bwId="gauge";
		this._gauge.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._gauge.bwVisible=true;
		this._gauge.className='bwskin bwskin_rectangle';
		this._gauge.bwType='rectangle';
		hs ='position:absolute;';
		hs+='left: 0px;';
		hs+='top:  0px;';
		hs+='width: 99px;';
		hs+='height: 19px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: inherit;';
		hs+='background: #ffffff;';
		hs+='border: 1px solid #000000;';
		this._gauge.setAttribute('style',hs);
		this.divSkin.appendChild(this._gauge);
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
			var hs='';
			if (me._needle.bwParameter) {
				hs+=parameterToTransform(me._needle.bwParameter) + ' ';
			}
			hs+='rotate(' + (-1.0*(0.5 * me.player.getPanN() + -5)) + 'deg) ';
			hs+='rotate(' + (-1.0*(1 * me.player.getPanNorth() + -5)) + 'deg) ';
			hs+='rotate(' + (-1.0*(Math.cos(1.5*me.player.getPan()*Math.PI/180.0 + -5))) + 'deg) ';
			hs+='rotate(' + (-1.0*(2 * me.player.getTilt() + -5)) + 'deg) ';
			hs+='rotate(' + (-1.0*(Math.cos(2.5*me.player.getTilt()*Math.PI/180.0 + -5))) + 'deg) ';
			hs+='rotate(' + (-1.0*(3 * me.player.getFov() + -5)) + 'deg) ';
			hs+='rotate(' + (-1.0*(Math.tan(me.player.getFov()/2.0*Math.PI/180.0)*3.5 + -5)) + 'deg) ';
			hs+='rotate(' + (-1.0*(1.0/Math.tan(me.player.getFov()/2.0*Math.PI/180.0)*4 + -5)) + 'deg) ';
			hs+='rotate(' + (-1.0*(4.5 * me.player.mouse.x + -5)) + 'deg) ';
			hs+='rotate(' + (-1.0*(5 * me.player.mouse.y + -5)) + 'deg) ';
			hs+='rotate(' + (-1.0*(5.5 * me.player.getPercentLoaded() + -5)) + 'deg) ';
			me._needle.style[domTransform]=hs;
			var hs='';
			if (me._gauge.bwParameter) {
				hs+=parameterToTransform(me._gauge.bwParameter) + ' ';
			}
			hs+='rotate(' + (-1.0*(1e+06 * me.player.getTilt() + 0.25)) + 'deg) ';
			hs+='scale(' + (1e+06 * me.player.getTilt() + 0.25) + ') ';
			hs+='scale(' + (1e+06 * me.player.getTilt() + 0.25) + ',1.0) ';
			hs+='scale(1.0,' + (1e+06 * me.player.getTilt() + 0.25) + ') ';
			hs+='translate(' + (1e+06 * me.player.getTilt() + 0.25) + 'px,0px) ';
			hs+='translate(0px,' + (1e+06 * me.player.getTilt() + 0.25) + 'px) ';
			me._gauge.style[domTransform]=hs;
		}
	};
	this.addSkin();
};