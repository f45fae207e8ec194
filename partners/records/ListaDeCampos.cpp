#include "partners/records/ListaDeCampos.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/TFuncoesBD.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void recusaListaDeCampos(const QString &pItem)
{
    throw EBase(u"Nome inválido para o banco de dados: "_s + pItem);
}

/// The table of the item's qualifier, in capitals; raises when it is not one of pTabelas.
QString tabelaDoItem(const QString &pQualificador, const QStringList &pTabelas,
                     const QString &pItem)
{
    for (const QString &tabela : pTabelas)
        if (tabela.compare(pQualificador, Qt::CaseInsensitive) == 0)
            return tabela.toUpper();
    recusaListaDeCampos(pItem);
}

} // namespace

QString listaDeCamposDoCatalogo(TFbConexao &pConexao, const QString &pCampos,
                                const QStringList &pTabelas)
{
    QStringList itens;
    for (const QString &bruto : pCampos.split(u',')) {
        const QString item = bruto.trimmed();
        if (item == u"*"_s) {
            itens << item;
            continue;
        }
        const qsizetype ponto = item.indexOf(u'.');
        const QString coluna = item.mid(ponto + 1);
        if (ponto >= 0) {
            const QString tabela = tabelaDoItem(item.left(ponto), pTabelas, item);
            if (coluna == u"*"_s) {
                itens << tabela + u".*"_s;
                continue;
            }
            if (!cabeNoCatalogo(coluna)
                || !TFuncoesBD::ExisteCampo(pConexao, tabela, identificadorSql(coluna)))
                recusaListaDeCampos(item);
            itens << tabela + u'.' + coluna.toUpper();
            continue;
        }
        bool existe = false;
        if (cabeNoCatalogo(coluna)) {
            const QString nome = identificadorSql(coluna);
            for (const QString &tabela : pTabelas)
                existe = existe || TFuncoesBD::ExisteCampo(pConexao, tabela.toUpper(), nome);
        }
        if (!existe)
            recusaListaDeCampos(item);
        itens << coluna.toUpper();
    }
    return itens.join(u", "_s);
}
