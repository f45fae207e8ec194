#!/usr/bin/env python3
"""scripts/check-includes.py on a small tree (tests/includes/arvore) with one wrong include per
rule beside includes the rules allow: a DAO its model and a model of another domain, a business
object a DAO and a business object of another domain, a screen a business object and another
screen, a component and business the foundation."""
import os
import subprocess
import sys
import unittest

AQUI = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(AQUI, '..', '..', 'scripts', 'check-includes.py')
ARVORE = os.path.join(AQUI, 'arvore')
CAMADAS = ['platform=platform', 'core=core', 'fiscal/nfe/component=fiscal/nfe/component',
           'business=catalog,tax,fiscal', 'shell=shell']


def confere(arvore, camadas):
    argumentos = [sys.executable, SCRIPT, arvore] + camadas
    if os.environ.get('TK_QT_WIDGETS'):
        argumentos += ['--qt-widgets', os.environ['TK_QT_WIDGETS']]
    return subprocess.run(argumentos, capture_output=True, text=True, check=False)


class ConfereIncludesTest(unittest.TestCase):
    def testCadaIncludeErradoEApontadoENadaMais(self):
        resultado = confere(ARVORE, CAMADAS)
        self.assertEqual(resultado.returncode, 1, resultado.stdout + resultado.stderr)
        apontados = resultado.stdout.splitlines()[:-1]
        self.assertEqual(sorted(apontados), sorted([
            'platform/BaseErrada.h:2: platform includes core/Nucleo.h of core, '
            'a library after it',
            'core/Nucleo.cpp:3: core includes catalog/UProduto.h of business, a library after it',
            'fiscal/nfe/component/RUDiComponente.cpp:2: fiscal/nfe/component includes '
            'fiscal/UNotaBO.h of business, a library after it',
            'catalog/ui/CadProdu.cpp:3: business includes shell/Principal.h of shell, '
            'a library after it',
            'tax/UImposto.h:2: a model includes catalog/UProdutoBO.h, a business object',
            'tax/UImpostoDaoImpl.cpp:2: a DAO includes catalog/ui/CadProdu.h, a screen',
            'tax/UImpostoController.h:3: a business object includes catalog/UProdutoView.h, '
            'a screen',
            'tax/UCalculoBO.cpp:2: a business object includes <QMessageBox>, a screen header',
        ]))


if __name__ == '__main__':
    unittest.main()
