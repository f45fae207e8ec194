#include "security/version/UVersaoSistemaController.h"

#include "core/data/Util.Conexao.h"
#include "core/util/Util.InfoMaquina.h"
#include "security/version/UVersaoSistemaDao.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

/// The items of a comma-separated text as a string list reads it: commas and blanks separate,
/// double quotes group (a doubled quote inside stands for one).
QStringList itensDeVersaoSistemaController(const QString &pTexto)
{
    QStringList itens;
    qsizetype i = 0;
    const qsizetype fim = pTexto.size();
    while (i < fim) {
        while (i < fim && (pTexto.at(i) == u',' || pTexto.at(i).isSpace()))
            ++i;
        if (i >= fim)
            break;
        QString item;
        if (pTexto.at(i) == u'"') {
            ++i;
            while (i < fim) {
                if (pTexto.at(i) == u'"') {
                    if (i + 1 < fim && pTexto.at(i + 1) == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += pTexto.at(i++);
            }
        } else {
            while (i < fim && pTexto.at(i) != u',' && !pTexto.at(i).isSpace())
                item += pTexto.at(i++);
        }
        itens << item;
    }
    return itens;
}

} // namespace

TVersaoSistemaModelController &TVersaoSistemaModelController::getInstancia()
{
    static TVersaoSistemaModelController instancia;
    return instancia;
}

bool TVersaoSistemaModelController::ValidaVersao(const QString &pVersaoEnviada,
                                                 const QString &pVersao)
{
    return itensDeVersaoSistemaController(pVersaoEnviada).contains(pVersao, Qt::CaseInsensitive);
}

bool TVersaoSistemaModelController::ValidaVersaoEnviada(const QString &pVersao,
                                                        const QString &pSistema)
{
    const TInfoMaquina &maquina = TInfoMaquina::get();
    const QString serial = maquina.SerialHD();
    const QString nome = maquina.NomeMaquina();
    const QDate hoje = QDate::currentDate();
    TVersaoSistemaDao dao(TConexao::getInstance().getConn());
    const QDate data = dao.ValidaRegistroVersaoSistema(nome, serial, pSistema);
    if (!data.isValid()) {
        dao.InsereRegistroVersaoSistema(serial, pVersao, hoje, pSistema, nome);
        return true;
    }
    if (data != hoje) {
        dao.AtualizaRegistroVersaoSistema(serial, nome, hoje, pSistema, pVersao);
        return true;
    }
    const QString enviada = dao.ValidaModuloRegistro(nome, serial, pSistema);
    if (enviada != pVersao && !ValidaVersao(enviada, pVersao)) {
        dao.AtualizaRegistroVersaoSistema(serial, nome, hoje, pSistema, enviada + u","_s + pVersao);
        return true;
    }
    return false;
}
