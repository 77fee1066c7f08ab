import { joinClassNames } from './joinClassNames.js';

export function Button({
  mode,
  outline = false,
  circle = false,
  block = false,
  icon,
  iconPosition = 'left',
  width,
  className = '',
  style,
  children,
  type = 'button',
  ...rest
}) {
  const classes = joinClassNames([
    'btn flex-nowrap',
    mode ? `btn-${mode}` : 'btn-neutral',
    outline ? 'btn-outline' : '',
    circle ? 'btn-circle' : '',
    block ? 'btn-block' : '',
    className,
  ]);
  const sized = width === undefined ? style : { ...style, width: `${width}px` };
  return (
    <button type={type} className={classes} style={sized} {...rest}>
      {icon && iconPosition !== 'right' && icon}
      {children}
      {icon && iconPosition === 'right' && icon}
    </button>
  );
}
